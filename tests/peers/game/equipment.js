// The equipment answers: growth (reinforce, compose, the older upgrade), equipping and swapping,
// breaking down, the inventory list and its extension. Every request is checked key by key.
'use strict';

function isObject(p) {
    return p && typeof p === 'object' && !Array.isArray(p);
}

function keysAre(p, keys) {
    return isObject(p) && Object.keys(p).length === keys.length && keys.every((k) => k in p);
}

function refuse(ctx, name, why) {
    ctx.report({ev: 'refused', name, why});
    return {res: 1};
}

let extensions = 0;
const item = (id, equipmentId, grade) => ({id, itemId: equipmentId, type: 6, grade: grade || 0, tryCount: 0, option: []});

// What each unit wears, slot by slot, as the equip requests left it.
const worn = new Map();
function slotsOf(unitId) {
    if (!worn.has(unitId)) worn.set(unitId, {1: 0, 2: 0, 3: 0, 4: 0});
    return worn.get(unitId);
}

function units(list) {
    return list.map((u) => {
        const s = slotsOf(u);
        return {unitId: u, slot1: s[1], slot2: s[2], slot3: s[3], slot4: s[4]};
    });
}

module.exports = {
    replies: {
        'unit:setequip': (payload, ctx) => {
            if (!keysAre(payload, ['userId', 'equips']) || !Array.isArray(payload.equips) || payload.equips.length === 0 ||
                !payload.equips.every((e) => keysAre(e, ['unitId', 'slot', 'equipId']) && Object.values(e).every(Number.isInteger)))
                return refuse(ctx, 'unit:setequip', 'userId and equips of integer unitId, slot and equipId are needed');
            if (!payload.equips.every((e) => e.slot >= 1 && e.slot <= 4 && e.unitId > 0))
                return refuse(ctx, 'unit:setequip', 'a slot from 1 to 4 of a unit is needed');
            // TOV_SETEQUIP_REFUSE=CODE answers every set-equip {"res": CODE}.
            const refusal = Number(process.env.TOV_SETEQUIP_REFUSE || 0);
            if (refusal) {
                ctx.report({ev: 'refused', name: 'unit:setequip', why: 'refused on request'});
                return {res: refusal};
            }
            // A removal names what the slot holds; a put-on into a filled slot comes after its removal.
            const after = new Map();
            for (const e of payload.equips) {
                const s = after.get(e.unitId) || Object.assign({}, slotsOf(e.unitId));
                if (e.equipId === 0 && s[e.slot] === 0) return refuse(ctx, 'unit:setequip', 'a removal from an empty slot');
                if (e.equipId !== 0 && s[e.slot] !== 0) return refuse(ctx, 'unit:setequip', 'a put-on into a filled slot');
                s[e.slot] = e.equipId;
                after.set(e.unitId, s);
            }
            for (const [u, s] of after) worn.set(u, s);
            ctx.report({ev: 'unit:setequip', equips: payload.equips});
            return {res: 0, data: {units: units([...after.keys()])}};
        },
        'unit:swapequip': (payload, ctx) => {
            const s = payload && payload.swap;
            if (!keysAre(payload, ['swap']) || !keysAre(s, ['slot', 'units']) || !Array.isArray(s.units) || s.units.length !== 2)
                return refuse(ctx, 'unit:swapequip', 'a swap of a slot and two units is needed');
            return {res: 0, data: {units: units(s.units)}};
        },
        'unit:setEquipMulti': (payload, ctx) => {
            if (!keysAre(payload, ['sets', 'swaps']) || !Array.isArray(payload.sets) || !Array.isArray(payload.swaps))
                return refuse(ctx, 'unit:setEquipMulti', 'the lists sets and swaps are needed');
            return {res: 0, data: {units: []}};
        },
        'game:breakquip': (payload, ctx) => {
            if (!keysAre(payload, ['userId', 'equips']) || !Array.isArray(payload.equips) || payload.equips.length === 0 ||
                !payload.equips.every((e) => keysAre(e, ['id', 'itemId', 'breakCount']) && Object.values(e).every(Number.isInteger)))
                return refuse(ctx, 'game:breakquip', 'userId and equips of integer id, itemId and breakCount are needed');
            ctx.report({ev: 'game:breakquip', ids: payload.equips.map((e) => e.id), breakCounts: payload.equips.map((e) => e.breakCount)});
            return {res: 0, data: {reward: payload.equips.map(() => ({itemType: 5, itemId: 7400001, freeAmount: 2, paidAmount: 0}))}};
        },
        'lobby:equiplist': (payload, ctx) => {
            if (!keysAre(payload, ['userId']) || !Number.isInteger(payload.userId))
                return refuse(ctx, 'lobby:equiplist', 'an integer userId alone is needed');
            ctx.report({ev: 'lobby:equiplist'});
            return {res: 0, data: {userEquipments: [{type: 2, itemId: 1001, freeAmount: 4, paidAmount: 0}]}};
        },
        'inventory:extend': (payload, ctx) => {
            if (!keysAre(payload, [])) return refuse(ctx, 'inventory:extend', 'the request is not an empty object');
            extensions += 1;
            return {res: 0, data: {gemFree: 400, gemPaid: 0, inventoryExtend: extensions}};
        },
        'game:inventory': (payload, ctx) => {
            if (!keysAre(payload, ['userId'])) return refuse(ctx, 'game:inventory', 'userId alone is needed');
            return {res: 0, data: {}};
        },
        'lobby:equipreinforce': (payload, ctx) => {
            if (!keysAre(payload, ['id', 'source', 'type', 'count']) || !Object.values(payload).every(Number.isInteger) ||
                ![1, 2, 3].includes(payload.type) || payload.count !== 1)
                return refuse(ctx, 'lobby:equipreinforce', 'integer id and source, type 1 to 3 and count 1 are needed');
            return {res: 0, data: {successType: 1, equipment: item(payload.id, 1001, payload.type === 2 ? 1 : 0),
                updateInfos: {items: [{itemType: 5, itemId: 7400001, freeAmount: 0, paidAmount: 0}], costumes: []}}};
        },
        'lobby:equipCompose': (payload, ctx) => {
            if (!keysAre(payload, ['sourceIds']) || !Array.isArray(payload.sourceIds) || payload.sourceIds.length < 2 ||
                !payload.sourceIds.every(Number.isInteger))
                return refuse(ctx, 'lobby:equipCompose', 'two or more integer sourceIds are needed');
            return {res: 0, data: {equipment: item(8800001, 1001), updateInfos: {items: [], costumes: []}}};
        },
        'game:equipupgrade': (payload, ctx) => {
            if (!keysAre(payload, ['userId', 'equipId', 'itemId']) || !Object.values(payload).every(Number.isInteger))
                return refuse(ctx, 'game:equipupgrade', 'integer userId, equipId and itemId are needed');
            return {res: 0, data: {free_gold: 100, paid_gold: 0, ucount: 1, updateEquipment: item(payload.equipId, payload.itemId, 1)}};
        },
    },
};

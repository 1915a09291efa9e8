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

// The items each unit wears, by slot, as the set-equip requests left them (none at the login).
const wornSlots = new Map();

function units(list) {
    return list.map((u) => {
        const worn = wornSlots.get(u) || [0, 0, 0, 0];
        return {unitId: u, slot1: worn[0], slot2: worn[1], slot3: worn[2], slot4: worn[3]};
    });
}

module.exports = {
    replies: {
        'unit:setequip': (payload, ctx) => {
            if (!keysAre(payload, ['userId', 'equips']) || !Array.isArray(payload.equips) || payload.equips.length === 0 ||
                !payload.equips.every((e) => keysAre(e, ['unitId', 'slot', 'equipId']) && Object.values(e).every(Number.isInteger)) ||
                !payload.equips.every((e) => e.slot >= 1 && e.slot <= 4))
                return refuse(ctx, 'unit:setequip', 'userId and equips of integer unitId, slot (1-4) and equipId are needed');
            // TOV_SETEQUIP_REFUSE=CODE answers every set-equip {"res": CODE}.
            const refusal = Number(process.env.TOV_SETEQUIP_REFUSE || 0);
            if (refusal) {
                ctx.report({ev: 'refused', name: 'unit:setequip', why: 'refused on request'});
                return {res: refusal};
            }
            // Take-offs come before put-ons, so a slot ends with what was put on last.
            for (const e of payload.equips) {
                const worn = wornSlots.get(e.unitId) || [0, 0, 0, 0];
                worn[e.slot - 1] = e.equipId;
                wornSlots.set(e.unitId, worn);
            }
            ctx.report({ev: 'setequip', equips: payload.equips});
            return {res: 0, data: {units: units([...new Set(payload.equips.map((e) => e.unitId))])}};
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

// The equipment answers: growth (reinforce, compose, the older upgrade), equipping and swapping,
// breaking down, the inventory list and its extension. Every request is checked key by key.
// An extension is paid in gems from the account's wallet (game/account.js); one it cannot pay is
// refused (1052), one past the configuration's "MAX_COUNT_INVENTORY_EXTEND" or without a price row
// of the item list is refused (1003), and a request that is not an empty object is refused (1).
// The login lists the extensions bought.
'use strict';

const world = require('../world');

const account = require('./account');
const box = require('./box');
const presets = require('./presets');
const config = require('./config');
const {VALIDATION_FAILED} = require('./checks');

let extendRows = null;
// The gold of a reinforcement: the equipment table's upgrade price row of the item's type, level
// and rarity (none: free).
let equipmentTable = null;
function reinforceGold(itemId) {
    if (!equipmentTable) {
        const file = require('path').join(__dirname, '..', 'fixtures', 'tables', 'equipment.json');
        equipmentTable = JSON.parse(require('fs').readFileSync(file, 'utf8'));
    }
    const row = (equipmentTable.equipment || []).find((r) => r.id === itemId);
    const price = row && (equipmentTable.equipmentUpgradePrice || []).find((r) =>
        r.type === row.type && r.level === row.level && r.rarity === row.rarity);
    return price ? Number(price.gold || 0) : 0;
}

function extendCost(n) {
    if (!extendRows) {
        const file = require('path').join(__dirname, '..', 'fixtures', 'tables', 'itemlist.json');
        extendRows = JSON.parse(require('fs').readFileSync(file, 'utf8')).inventoryExtend || [];
    }
    const row = extendRows.find((r) => r.id === n);
    return row ? Number(row.cost || 0) : null;
}

// The highest number of extensions (the configuration's "MAX_COUNT_INVENTORY_EXTEND"; none: no cap).
function extensionCap() {
    return Math.trunc(config.value('MAX_COUNT_INVENTORY_EXTEND', Infinity));
}

function isObject(p) {
    return p && typeof p === 'object' && !Array.isArray(p);
}

function keysAre(p, keys) {
    return isObject(p) && Object.keys(p).length === keys.length && keys.every((k) => k in p);
}

// The accessory slots open with the story like any content (the user table's "userContentsOpen",
// contents EquipAcce1 45 and EquipAcce2 46): a put-on into a slot still closed is refused with
// INVALID_EQUIPMENT_CONDITION.
const INVALID_EQUIPMENT_CONDITION = 1029;
const SLOT_CONTENT = {3: 45, 4: 46};
const NEVER_OPEN = 9999999;
let contentRows = null;
function slotOpen(slot) {
    const content = SLOT_CONTENT[slot];
    if (!content) return true;
    if (!contentRows) {
        const file = require('path').join(__dirname, '..', 'fixtures', 'tables', 'user.json');
        contentRows = JSON.parse(require('fs').readFileSync(file, 'utf8')).userContentsOpen || [];
    }
    const row = contentRows.find((r) => r.contents === content);
    if (!row) return true;
    if (row.param === NEVER_OPEN) return false;
    return row.stageId < require('./story').nextStage();
}

function refuse(ctx, name, why) {
    return refuseWith(ctx, name, why, 1);
}

function refuseWith(ctx, name, why, res) {
    ctx.report({ev: 'refused', name, why});
    return {res};
}

// TOV_WORKSHOP_REFUSE_ONCE=EVENT:CODE[,EVENT:CODE] answers only the first well-formed EVENT of each
// with {"res": CODE}; the next one is served (a refusal the player meets once and tries again).
const refusedOnce = new Set();
function refuseOnce(ctx, name) {
    for (const part of (process.env.TOV_WORKSHOP_REFUSE_ONCE || '').split(',')) {
        const at = part.lastIndexOf(':');
        const ev = part.slice(0, at), code = part.slice(at + 1);
        if (at < 0 || ev !== name || !Number(code) || refusedOnce.has(name)) continue;
        refusedOnce.add(name);
        ctx.report({ev: 'refused', name, why: 'refused once on request'});
        return {res: Number(code)};
    }
    return null;
}

let extensions = 0;
const item = (id, equipmentId, grade) => ({id, itemId: equipmentId, type: 6, grade: grade || 0, tryCount: 0, option: []});

// What the inventory holds, as "lobby:equiplist" answers it: the login's unit pieces, a box, the
// choose-one boxes still held (game/box.js) and the equipment (the login's two items and two more
// plain weapons). Breaking and crafting take items out; a craft adds its result.
const sellPrice = {7101: 5, 9001: 10};
const heldEquipment = new Map([
    [9000001, item(9000001, 7101)], [9100001, item(9100001, 9001)],
    [9200001, item(9200001, 9001)], [9200002, item(9200002, 9001)],
]);
const heldItems = [
    {type: 2, itemId: 1001, freeAmount: 4, paidAmount: 0}, {type: 2, itemId: 1004, freeAmount: 10, paidAmount: 0},
    {type: 4, itemId: 400002, id: 9100001, freeAmount: 2, paidAmount: 0},
];
const broken = new Set();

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

// Once the run has changed the equipment (broken, elevated, crafted), a later login lists the
// equipment held now instead of the fixture's.
let equipmentChanged = false;
function amendLogin(body) {
    const user = body && body.data && body.data.user;
    if (user && user.userdata && extensions > 0) user.userdata.inventoryExtend = extensions;
    if (!equipmentChanged || !user || !Array.isArray(user.userEquipments)) return;
    user.userEquipments = user.userEquipments.filter((e) => e.type !== 6)
        .concat([...heldEquipment.values()].map((e) => Object.assign({}, e)));
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('equipment.extensions', () => extensions, (v) => (extensions = v));
world.keep('equipment.heldEquipment', () => heldEquipment);
world.keep('equipment.heldItems', () => heldItems);
world.keep('equipment.broken', () => broken);
world.keep('equipment.worn', () => worn);
world.keep('equipment.equipmentChanged', () => equipmentChanged, (v) => (equipmentChanged = v));

module.exports = {
    heldEquipment,
    amendLogin,
    refuseOnce,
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
            const closed = payload.equips.find((e) => e.equipId !== 0 && !slotOpen(e.slot));
            if (closed)
                return refuseWith(ctx, 'unit:setequip', `accessory slot ${closed.slot} is not open yet`,
                    INVALID_EQUIPMENT_CONDITION);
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
            const closed = payload.sets.find((e) => e && e.equipId && !slotOpen(e.slot));
            if (closed)
                return refuseWith(ctx, 'unit:setEquipMulti', `accessory slot ${closed.slot} is not open yet`,
                    INVALID_EQUIPMENT_CONDITION);
            return {res: 0, data: {units: []}};
        },
        'game:breakquip': (payload, ctx) => {
            if (!keysAre(payload, ['userId', 'equips']) || !Array.isArray(payload.equips) || payload.equips.length === 0 ||
                !payload.equips.every((e) => keysAre(e, ['id', 'itemId', 'breakCount']) && Object.values(e).every(Number.isInteger)))
                return refuse(ctx, 'game:breakquip', 'userId and equips of integer id, itemId and breakCount are needed');
            // Each item once, priced at its row's sell price (an unknown row sells for 0).
            const ids = payload.equips.map((e) => e.id);
            if (new Set(ids).size !== ids.length || ids.some((id) => broken.has(id)))
                return refuse(ctx, 'game:breakquip', 'an item is named twice or was broken already');
            const held = (e) => heldEquipment.get(e.id);
            if (payload.equips.some((e) => held(e) && held(e).itemId !== e.itemId))
                return refuse(ctx, 'game:breakquip', 'an item is named with another row id');
            if (payload.equips.some((e) => e.breakCount !== (sellPrice[e.itemId] || 0)))
                return refuse(ctx, 'game:breakquip', 'a breakCount is not the row\'s sell price');
            // TOV_BREAK_REFUSE=CODE answers every break {"res": CODE}.
            const refusal = Number(process.env.TOV_BREAK_REFUSE || 0);
            if (refusal) {
                ctx.report({ev: 'refused', name: 'game:breakquip', why: 'refused on request'});
                return {res: refusal};
            }
            const once = refuseOnce(ctx, 'game:breakquip');
            if (once) return once;
            for (const id of ids) {
                broken.add(id);
                heldEquipment.delete(id);
            }
            equipmentChanged = true;
            ctx.report({ev: 'game:breakquip', ids, breakCounts: payload.equips.map((e) => e.breakCount)});
            return {res: 0, data: {reward: payload.equips.map(() => ({itemType: 5, itemId: 7400001, freeAmount: 2, paidAmount: 0}))}};
        },
        'lobby:equiplist': (payload, ctx) => {
            if (!keysAre(payload, ['userId']) || !Number.isInteger(payload.userId))
                return refuse(ctx, 'lobby:equiplist', 'an integer userId alone is needed');
            ctx.report({ev: 'lobby:equiplist'});
            // A box row lists as many as are held now: opened ones are gone, the last one's row too.
            const items = heldItems.map((i) => (i.type === 4 ? Object.assign({}, i, {freeAmount: box.boxCount(i.id)}) : i))
                .filter((i) => i.type !== 4 || i.freeAmount > 0);
            return {res: 0, data: {userEquipments: presets.heldItems(items).concat(box.confirmBoxItems(), [...heldEquipment.values()])}};
        },
        'inventory:extend': (payload, ctx) => {
            if (!keysAre(payload, [])) return refuse(ctx, 'inventory:extend', 'the request is not an empty object');
            // TOV_EXTEND_REFUSE=CODE answers every extension {"res": CODE} (too few gems, at the cap).
            const refusal = Number(process.env.TOV_EXTEND_REFUSE || 0);
            if (refusal) {
                ctx.report({ev: 'refused', name: 'inventory:extend', why: 'refused on request'});
                return {res: refusal};
            }
            const once = refuseOnce(ctx, 'inventory:extend');
            if (once) return once;
            // The next extension's gems (the item table's extension rows), paid from the wallet.
            if (extensions >= extensionCap())
                return refuseWith(ctx, 'inventory:extend', `the ${extensionCap()} extensions are bought`, VALIDATION_FAILED);
            const cost = extendCost(extensions + 1);
            if (cost === null)
                return refuseWith(ctx, 'inventory:extend', `no price for extension ${extensions + 1}`, VALIDATION_FAILED);
            if (!account.spend('gem', cost)) return account.refuseShort(ctx, 'inventory:extend', 'gem', cost);
            extensions += 1;
            ctx.report({ev: 'inventory:extend', extensions});
            const g = account.gem();
            return {res: 0, data: {gemFree: g.freeAmount, gemPaid: g.paidAmount, inventoryExtend: extensions}};
        },
        'game:inventory': (payload, ctx) => {
            if (!keysAre(payload, ['userId'])) return refuse(ctx, 'game:inventory', 'userId alone is needed');
            return {res: 0, data: {}};
        },
        'lobby:equipreinforce': (payload, ctx) => {
            if (!keysAre(payload, ['id', 'source', 'type', 'count']) || !Object.values(payload).every(Number.isInteger) ||
                ![1, 2, 3].includes(payload.type) || payload.count !== 1)
                return refuse(ctx, 'lobby:equipreinforce', 'integer id and source, type 1 to 3 and count 1 are needed');
            const held = heldEquipment.get(payload.id);
            if (held && payload.type === 2 && (payload.source === payload.id || !heldEquipment.has(payload.source)))
                return refuse(ctx, 'lobby:equipreinforce', 'an elevation needs another held item as its material');
            // A reinforcement is paid in gold from the wallet; one it cannot pay is refused (1052).
            const gold = payload.type === 1 && held ? reinforceGold(held.itemId) : 0;
            if (!account.spend('gold', gold)) return account.refuseShort(ctx, 'lobby:equipreinforce', 'gold', gold);
            // TOV_REINFORCE_FAIL=1 answers a failed reinforcement (successType 2, one more try counted).
            const failed = process.env.TOV_REINFORCE_FAIL === '1' && payload.type === 1;
            if (held && payload.type === 1 && failed) held.tryCount += 1;
            if (held && payload.type === 2) {
                held.grade += 1;
                heldEquipment.delete(payload.source);
                equipmentChanged = true;
            }
            ctx.report({ev: 'lobby:equipreinforce', id: payload.id, type: payload.type, source: payload.source});
            const back = held ? Object.assign({}, held) : item(payload.id, 1001, payload.type === 2 ? 1 : 0);
            return {res: 0, data: {successType: failed ? 2 : 1, equipment: back,
                updateInfos: {items: [{itemType: 5, itemId: 7400001, freeAmount: 0, paidAmount: 0}]
                    .concat(gold ? [Object.assign({itemType: 1, itemId: 1}, account.gold())] : []), costumes: []}}};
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

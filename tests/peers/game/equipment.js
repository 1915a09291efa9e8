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
const {VALIDATION_FAILED, NOT_EXIST} = require('./checks');

let extendRows = null;
// The gold of a reinforcement: the equipment table's upgrade price row of the item's type, level
// and rarity (none: free).
let equipmentTable = null;
function table() {
    if (!equipmentTable) {
        const file = require('path').join(__dirname, '..', 'fixtures', 'tables', 'equipment.json');
        equipmentTable = JSON.parse(require('fs').readFileSync(file, 'utf8'));
    }
    return equipmentTable;
}
function rowOf(itemId) {
    return (table().equipment || []).find((r) => r.id === itemId) || null;
}
function reinforceGold(itemId) {
    const row = rowOf(itemId);
    const price = row && (table().equipmentUpgradePrice || []).find((r) =>
        r.type === row.type && r.level === row.level && r.rarity === row.rarity);
    return price ? Number(price.gold || 0) : 0;
}

// Elevation and smelting, as the equipment table prices them: the elevation step of the item's
// type, rarity and current grade holds the gold of the next grade and the gems of drawing the
// options anew. An item holds one added option per grade; option i is the row's option group at
// place i (its "optionGroupId", "|"-separated) plus the drawn option's seq.
const MAX_ELEVATE = 5;
function elevateStep(row, grade) {
    return (table().equipmentElevate || []).find((r) => r.type === row.type && r.rarity === row.rarity && r.grade === grade) || null;
}
function optionGroups(row) {
    return String(row.optionGroupId || '').split('|').map(Number).filter((g) => g > 0);
}
// The option an elevation adds: the group's rows weighed by their rates, picked by the item's id
// and grade, so the same item at the same grade always gains the same option (a replayed or
// restarted world answers alike).
function drawOption(group, item) {
    const rows = (table().optionGroup || []).filter((r) => r.id === group);
    const total = rows.reduce((n, r) => n + Number(r.rate || 0), 0);
    if (!rows.length || total <= 0) return null;
    let at = (item.id + item.grade) % total;
    for (const r of rows) {
        at -= Number(r.rate || 0);
        if (at < 0) return group + r.seq;
    }
    return group + rows[rows.length - 1].seq;
}
// A smelting draws each option anew: the group's next row after the one held (the first after the
// last), so the option changes wherever its group has more than one.
function redrawOption(group, held) {
    const rows = (table().optionGroup || []).filter((r) => r.id === group).sort((a, b) => a.seq - b.seq);
    if (!rows.length) return held;
    const at = rows.findIndex((r) => group + r.seq === held);
    return group + rows[(at + 1) % rows.length].seq;
}
function wornIds() {
    const ids = new Set();
    for (const slots of worn.values()) for (const id of Object.values(slots)) if (id) ids.add(id);
    return ids;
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
const item = (id, equipmentId, grade) => ({id, itemId: equipmentId, type: 6, grade: grade || 0, tryCount: 0, options: []});

// What the inventory holds, as "lobby:equiplist" answers it: the login's unit pieces, a box, the
// choose-one boxes still held (game/box.js) and the equipment (the login's two items, two more
// plain weapons and two plain mails, one to elevate with the other). Breaking, crafting and
// elevating take items out; a craft adds its result.
const sellPrice = {7101: 5, 7102: 5, 7103: 5, 9001: 10, 9002: 10};
const heldEquipment = new Map([
    [9000001, item(9000001, 7101)], [9100001, item(9100001, 9001)],
    [9200001, item(9200001, 9001)], [9200002, item(9200002, 9001)],
    [9610001, item(9610001, 9002)], [9610002, item(9610002, 9002)],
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

// A unit's four slots as the login's and the equip answers' unit rows carry them.
function wornSlots(unitId) {
    const s = worn.get(unitId) || {1: 0, 2: 0, 3: 0, 4: 0};
    return {slot1: s[1], slot2: s[2], slot3: s[3], slot4: s[4]};
}

function units(list) {
    return list.map((u) => Object.assign({unitId: u}, wornSlots(u)));
}

// Once the run has changed the equipment (broken, elevated, crafted), a later login lists the
// equipment held now instead of the fixture's.
let equipmentChanged = false;
function amendLogin(body) {
    const user = body && body.data && body.data.user;
    if (user && user.userdata && extensions > 0) user.userdata.inventoryExtend = extensions;
    // A later login shows each unit wearing what the equip requests left on it, so the client's
    // next put-on or take-off names the slots as they are.
    if (user && Array.isArray(user.userUnits))
        for (const row of user.userUnits) if (worn.has(row.unitId)) Object.assign(row, wornSlots(row.unitId));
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

// "lobby:equipreinforce" of type 2: the material is of the item's type, rarity, unit and job and
// at its grade and is not worn, the item is below the highest grade, and the step's gold is paid.
// The item gains a grade and one drawn option; the material is spent (its entry's total 0).
function elevate(ctx, held, material) {
    const name = 'lobby:equipreinforce';
    const row = rowOf(held.itemId), matRow = rowOf(material.itemId);
    if (!row || !matRow) return refuseWith(ctx, name, 'an item without an equipment row', NOT_EXIST);
    // The item may be worn while it grows; a worn material is never spent.
    if (wornIds().has(material.id)) return refuseWith(ctx, name, 'a worn item is not spent as material', VALIDATION_FAILED);
    if (['type', 'rarity', 'unitCondition', 'jobCondition'].some((k) => row[k] !== matRow[k]) || held.grade !== material.grade)
        return refuseWith(ctx, name, 'the material is not of the item\'s kind and grade', VALIDATION_FAILED);
    const group = optionGroups(row)[held.grade];
    if (held.grade >= MAX_ELEVATE || !group) return refuseWith(ctx, name, `grade ${held.grade} is the highest`, VALIDATION_FAILED);
    const step = elevateStep(row, held.grade);
    const gold = step ? Number(step.gold || 0) : 0;
    if (!account.spend('gold', gold)) return account.refuseShort(ctx, name, 'gold', gold);
    const option = drawOption(group, held);
    held.grade += 1;
    held.options = (held.options || []).concat(option === null ? [] : [option]);
    heldEquipment.delete(material.id);
    equipmentChanged = true;
    ctx.report({ev: name, id: held.id, type: 2, source: material.id, grade: held.grade, options: held.options, gold});
    return {res: 0, data: {successType: 1, equipment: Object.assign({}, held), updateInfos: {
        items: [Object.assign({itemType: 1, itemId: 1}, account.gold()),
            {itemType: 6, itemId: material.itemId, id: material.id, freeAmount: 0, paidAmount: 0}], costumes: []}}};
}

// Type 3: an item with options (grade 1 or more) draws each of them anew for the step's gems.
function smelt(ctx, held) {
    const name = 'lobby:equipreinforce';
    const row = rowOf(held.itemId);
    if (!row) return refuseWith(ctx, name, 'an item without an equipment row', NOT_EXIST);
    const groups = optionGroups(row);
    if (!held.grade || !(held.options || []).length) return refuseWith(ctx, name, 'an item without options is not smelted', VALIDATION_FAILED);
    const step = elevateStep(row, held.grade);
    const gems = step ? Number(step.randomOptionGem || 0) : 0;
    if (!account.spend('gem', gems)) return account.refuseShort(ctx, name, 'gem', gems);
    held.options = held.options.map((o, i) => (groups[i] ? redrawOption(groups[i], o) : o));
    equipmentChanged = true;
    ctx.report({ev: name, id: held.id, type: 3, source: 0, options: held.options, gems});
    return {res: 0, data: {successType: 1, equipment: Object.assign({}, held), updateInfos: {
        items: [Object.assign({itemType: 1, itemId: 2}, account.gem())], costumes: []}}};
}

module.exports = {
    heldEquipment,
    amendLogin,
    wornSlots,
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
            if (payload.type !== 1 && !held) return refuseWith(ctx, 'lobby:equipreinforce', `item ${payload.id} is not held`, NOT_EXIST);
            if (payload.type === 2) return elevate(ctx, held, heldEquipment.get(payload.source));
            if (payload.type === 3) return smelt(ctx, held);
            // A held item becomes its row's next level; a row without one is at its top level.
            const row = held ? rowOf(held.itemId) : null;
            if (held && !row) return refuseWith(ctx, 'lobby:equipreinforce', 'an item without an equipment row', NOT_EXIST);
            if (row && !row.upgradeEquipmentId)
                return refuseWith(ctx, 'lobby:equipreinforce', `item ${held.id} is at its top level`, VALIDATION_FAILED);
            // A reinforcement is paid in gold from the wallet; one it cannot pay is refused (1052).
            const gold = payload.type === 1 && held ? reinforceGold(held.itemId) : 0;
            if (!account.spend('gold', gold)) return account.refuseShort(ctx, 'lobby:equipreinforce', 'gold', gold);
            // TOV_REINFORCE_FAIL=1 answers a failed reinforcement (successType 2, the item kept, one more
            // try counted).
            const failed = process.env.TOV_REINFORCE_FAIL === '1' && payload.type === 1;
            if (held && failed) held.tryCount += 1;
            if (held && !failed) held.itemId = row.upgradeEquipmentId;
            if (held) equipmentChanged = true;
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

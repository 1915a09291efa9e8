// The crafting answers. "lobby:manufactureinfo" gives how often each recipe was crafted;
// "lobby:setmanufacture" crafts: every entry names its recipe and, for recipe 3 (one plain weapon
// 9001 and gold), one held weapon copy, each copy at most once. The made weapons join the
// inventory that "lobby:equiplist" answers. Recipes 4 (the other goods tab) and 5 (the event tab)
// turn gold into upgrade stones.
'use strict';

const world = require('../world');

const equipment = require('./equipment.js');
const account = require('./account.js');
const {VALIDATION_FAILED} = require('./checks.js');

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

// Equipment materials per craft of each recipe (row ids); the other recipes need none.
const equipMaterials = {3: [9001]};
const crafted = new Map([[1, 0], [2, 0], [3, 0]]);

// The recipes of the other two tabs, added to the recipe table for the run: gold makes upgrade
// stones, at most `maxCount` times in all (0: no limit); the event recipe only within its period.
// A craft is refused past the limit (1003). Every recipe's gold materials are charged, and a craft
// the wallet cannot pay is refused (1052).
const otherRecipes = {
    4: {category: 3, tag: 0, maxCount: 3, itemType: 5, itemId: 7400001, itemAmount: 1, gold: 1000,
        startDtm: '', endDtm: '', order: 4},
    5: {category: 4, tag: 2, maxCount: 0, itemType: 5, itemId: 7400001, itemAmount: 2, gold: 500,
        startDtm: '2026-01-01 00:00:00', endDtm: '2099-12-31 23:59:59', order: 5},
};
const MATERIAL_GROUP_BASE = 60;  // recipe n's gold is material group 60 + n
for (const id of Object.keys(otherRecipes)) crafted.set(Number(id), 0);

function inPeriod(r) {
    if (!r.startDtm) return true;
    const now = Date.now();
    const at = (t) => Date.parse(t.replace(' ', 'T'));
    return now >= at(r.startDtm) && now <= at(r.endDtm);
}

function amendTable(name, table) {
    if (name !== 'manufacture' || !Array.isArray(table.manufactureItem) || !Array.isArray(table.manufactureMaterial)) return false;
    for (const [key, r] of Object.entries(otherRecipes)) {
        const id = Number(key);
        if (table.manufactureItem.some((row) => row.id === id)) continue;
        table.manufactureItem.push({id, category: r.category, class: 0, tag: r.tag, multi: 1, maxCount: r.maxCount,
            itemType: r.itemType, itemId: r.itemId, itemAmount: r.itemAmount, materialGroupId: MATERIAL_GROUP_BASE + id,
            startDtm: r.startDtm, endDtm: r.endDtm, order: r.order});
        table.manufactureMaterial.push({groupId: MATERIAL_GROUP_BASE + id, seq: 1, itemType: 1, itemId: 1, itemAmount: r.gold});
    }
    return true;
}

// A craft of one of the other tabs' recipes, `n` times, by its rules.
function craftOther(ctx, id, n) {
    const r = otherRecipes[id];
    const done = crafted.get(id) || 0;
    if (!inPeriod(r))
        return {reply: refuseWith(ctx, VALIDATION_FAILED, 'recipe ' + id + ' is outside its period')};
    if (r.maxCount && done + n > r.maxCount)
        return {reply: refuseWith(ctx, VALIDATION_FAILED, `recipe ${id} allows ${r.maxCount} crafts, ${done} made, ${n} asked`)};
    const gold = goldPerCraft(ctx, id) * n;
    if (!account.canPay('gold', gold)) return {reply: account.refuseShort(ctx, 'lobby:setmanufacture', 'gold', gold)};
    const once = equipment.refuseOnce(ctx, 'lobby:setmanufacture');
    if (once) return {reply: once};
    account.spend('gold', gold);
    crafted.set(id, done + n);
    ctx.report({ev: 'lobby:setmanufacture', recipe: id, count: n, copies: []});
    const made = [];
    for (let i = 0; i < n; ++i) made.push({itemType: r.itemType, itemId: r.itemId, freeAmount: r.itemAmount, paidAmount: 0});
    return {reply: {res: 0, data: made}};
}

// The gold a craft of a recipe costs: its gold materials in the recipe table the client reads.
function goldPerCraft(ctx, id) {
    const table = ctx.data.tables.get('manufacture');
    const t = table ? JSON.parse(table.text) : {};
    const recipe = (t.manufactureItem || []).find((r) => r.id === id);
    if (!recipe) return 0;
    return (t.manufactureMaterial || []).filter((m) => m.groupId === recipe.materialGroupId && m.itemType === 1 && m.itemId === 1)
        .reduce((n, m) => n + m.itemAmount, 0);
}

function refuseWith(ctx, code, why) {
    ctx.report({ev: 'refused', name: 'lobby:setmanufacture', why});
    return {res: code};
}
let nextId = 9300001;

// What the account holds is kept in the world (../world.js) across runs.
world.keep('manufacture.crafted', () => crafted);
world.keep('manufacture.nextId', () => nextId, (v) => (nextId = v));

module.exports = {
    amendTable,
    replies: {
        'lobby:manufactureinfo': (payload, ctx) => {
            if (!keysAre(payload, ['userId']) || !Number.isInteger(payload.userId))
                return refuse(ctx, 'lobby:manufactureinfo', 'an integer userId alone is needed');
            ctx.report({ev: 'lobby:manufactureinfo'});
            for (const id of Object.keys(otherRecipes)) if (!crafted.has(Number(id))) crafted.set(Number(id), 0);
            return {res: 0, data: {count: [...crafted].map(([id, count]) => ({id, count}))}};
        },
        'lobby:setmanufacture': (payload, ctx) => {
            const list = payload && payload.manufacturelist;
            if (!keysAre(payload, ['manufacturelist']) || !Array.isArray(list) || list.length === 0 ||
                !list.every((e) => keysAre(e, ['userId', 'id', 'equiplist']) && Number.isInteger(e.userId) &&
                    Number.isInteger(e.id) && Array.isArray(e.equiplist) &&
                    e.equiplist.every((q) => keysAre(q, ['id']) && Number.isInteger(q.id))))
                return refuse(ctx, 'lobby:setmanufacture', 'a manufacturelist of userId, id and equiplist of ids is needed');
            if (!list.every((e) => (crafted.has(e.id) || otherRecipes[e.id]) && e.id === list[0].id))
                return refuse(ctx, 'lobby:setmanufacture', 'every entry names the same known recipe');
            if (otherRecipes[list[0].id]) {
                if (list.some((e) => e.equiplist.length !== 0))
                    return refuse(ctx, 'lobby:setmanufacture', 'a craft names equipment copies its recipe does not use');
                return craftOther(ctx, list[0].id, list.length).reply;
            }
            const used = list.flatMap((e) => e.equiplist.map((q) => q.id));
            if (new Set(used).size !== used.length)
                return refuse(ctx, 'lobby:setmanufacture', 'an equipment copy is named by two crafts');
            const needs = equipMaterials[list[0].id] || [];
            for (const e of list) {
                if (e.equiplist.length !== needs.length)
                    return refuse(ctx, 'lobby:setmanufacture', 'a craft names another number of equipment copies');
                for (let i = 0; i < needs.length; ++i) {
                    const held = equipment.heldEquipment.get(e.equiplist[i].id);
                    if (!held || held.itemId !== needs[i] || held.grade !== 0)
                        return refuse(ctx, 'lobby:setmanufacture', 'a named copy is not a held, never elevated ' + needs[i]);
                }
            }
            // TOV_CRAFT_REFUSE=CODE answers every craft {"res": CODE}.
            const refusal = Number(process.env.TOV_CRAFT_REFUSE || 0);
            if (refusal) {
                ctx.report({ev: 'refused', name: 'lobby:setmanufacture', why: 'refused on request'});
                return {res: refusal};
            }
            const gold = goldPerCraft(ctx, list[0].id) * list.length;
            if (!account.canPay('gold', gold)) return account.refuseShort(ctx, 'lobby:setmanufacture', 'gold', gold);
            const once = equipment.refuseOnce(ctx, 'lobby:setmanufacture');
            if (once) return once;
            account.spend('gold', gold);
            for (const id of used) equipment.heldEquipment.delete(id);
            crafted.set(list[0].id, crafted.get(list[0].id) + list.length);
            const made = list.map(() => {
                const id = nextId++;
                const weapon = {id, itemId: 7101, type: 6, grade: 0, tryCount: 0, option: []};
                equipment.heldEquipment.set(id, weapon);
                return {id, itemId: 7101, itemType: 6, freeAmount: 1, paidAmount: 0, grade: 0, tryCount: 0, option: []};
            });
            ctx.report({ev: 'lobby:setmanufacture', recipe: list[0].id, count: list.length, copies: used});
            return {res: 0, data: made};
        },
    },
};

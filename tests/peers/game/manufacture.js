// The crafting answers. "lobby:manufactureinfo" gives how often each recipe was crafted;
// "lobby:setmanufacture" crafts: every entry names its recipe and, for recipe 3 (one plain weapon
// 9001 and gold), one held weapon copy, each copy at most once. The made weapons join the
// inventory that "lobby:equiplist" answers.
'use strict';

const world = require('../world');

const equipment = require('./equipment.js');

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
let nextId = 9300001;

// What the account holds is kept in the world (../world.js) across runs.
world.keep('manufacture.crafted', () => crafted);
world.keep('manufacture.nextId', () => nextId, (v) => (nextId = v));

module.exports = {
    replies: {
        'lobby:manufactureinfo': (payload, ctx) => {
            if (!keysAre(payload, ['userId']) || !Number.isInteger(payload.userId))
                return refuse(ctx, 'lobby:manufactureinfo', 'an integer userId alone is needed');
            ctx.report({ev: 'lobby:manufactureinfo'});
            return {res: 0, data: {count: [...crafted].map(([id, count]) => ({id, count}))}};
        },
        'lobby:setmanufacture': (payload, ctx) => {
            const list = payload && payload.manufacturelist;
            if (!keysAre(payload, ['manufacturelist']) || !Array.isArray(list) || list.length === 0 ||
                !list.every((e) => keysAre(e, ['userId', 'id', 'equiplist']) && Number.isInteger(e.userId) &&
                    Number.isInteger(e.id) && Array.isArray(e.equiplist) &&
                    e.equiplist.every((q) => keysAre(q, ['id']) && Number.isInteger(q.id))))
                return refuse(ctx, 'lobby:setmanufacture', 'a manufacturelist of userId, id and equiplist of ids is needed');
            if (!list.every((e) => crafted.has(e.id) && e.id === list[0].id))
                return refuse(ctx, 'lobby:setmanufacture', 'every entry names the same known recipe');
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
            const once = equipment.refuseOnce(ctx, 'lobby:setmanufacture');
            if (once) return once;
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

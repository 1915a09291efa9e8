// The unit and spell altars: change ("lobby:unitConvert"), synthesis ("lobby:unitCombineRe"),
// extraction ("lobby:unitExtract"), alchemy ("lobby:unitAlchemy"), the tutorial's free synthesis
// and alchemy ("lobby:unitCombineReTutorial", "lobby:unitAlchemyTutorial") and the spell ones
// ("lobby:skillConvert", "lobby:skillCombineRe", "lobby:skillExtract"). Every request is checked
// key by key against what the player holds; a malformed one is refused with a non-zero "res".
// The login gives the player what the altars work on: 99 pieces of the owned unit 1002 (a synthesis
// of two copies, a changed copy, and on the next day another change) and the spell 200501 (level
// 1, 65 pieces: a synthesis of two copies, then a disassembled copy); a preset's "grownSpell" adds
// the spell 200601 at level 3, engraved once.
// Switches: TOV_ALTAR_REFUSE_ONCE=EVENT:CODE answers the first EVENT with {"res": CODE} (the
// server's own refusal, after the request was found well formed); TOV_ALTAR_REFUSE=EVENT:CODE
// answers every one. The account preset's "storyNext" (game/presets.js) is the player's next story
// stage at login (the spell collection opens after stage 1110010).
'use strict';

const world = require('../world');

const presets = require('./presets');

const unitPieces = new Map([[1001, 4], [1002, 99], [1004, 10]]);
const spellPieces = new Map([[200501, 65]]);
const refusedOnce = new Set();

function isObject(p) {
    return p && typeof p === 'object' && !Array.isArray(p);
}
function refuse(ctx, name, why) {
    ctx.report({ev: 'refused', name, why});
    return {res: 1};
}
function switchCode(name, value) {
    const text = value || '';
    const at = text.lastIndexOf(':');
    return at > 0 && text.slice(0, at) === name ? Number(text.slice(at + 1)) || 0 : 0;
}
// The server's own refusal by the switches, or 0.
function refusal(name) {
    const every = switchCode(name, process.env.TOV_ALTAR_REFUSE);
    if (every) return every;
    const once = switchCode(name, process.env.TOV_ALTAR_REFUSE_ONCE);
    if (once && !refusedOnce.has(name)) {
        refusedOnce.add(name);
        return once;
    }
    return 0;
}
// {"source": [...]} with nothing else.
function source(payload) {
    return isObject(payload) && Object.keys(payload).length === 1 && Array.isArray(payload.source) && payload.source.length > 0
        ? payload.source
        : null;
}
// Copies of 20 pieces, one id per copy: each id must hold 20 pieces for every time it is named.
function takeCopies(ids, held) {
    const want = new Map();
    for (const id of ids) {
        if (!Number.isInteger(id)) return `${id} is no integer id`;
        want.set(id, (want.get(id) || 0) + 20);
    }
    for (const [id, n] of want) if ((held.get(id) || 0) < n) return `${id} holds ${held.get(id) || 0} pieces, not ${n}`;
    for (const [id, n] of want) held.set(id, held.get(id) - n);
    return null;
}

// A tutorial's free altar request: an empty object; it gives `pieces` pieces of unit 1004.
function tutorialAltar(name, pieces) {
    return (payload, ctx) => {
        if (!isObject(payload) || Object.keys(payload).length !== 0) return refuse(ctx, name, 'an empty object is expected');
        const code = refusal(name);
        if (code) return {res: code};
        ctx.report({ev: name});
        unitPieces.set(1004, (unitPieces.get(1004) || 0) + pieces);
        return {res: 0, data: {
            rewards: [{id: 0, itemId: 1004, itemType: 2, freeAmount: pieces, paidAmount: 0, groupId: 0, isHotevent: false}],
            updateInfos: {items: [{itemType: 2, itemId: 1004, freeAmount: unitPieces.get(1004), paidAmount: 0}], costumes: []},
        }};
    };
}

function changeReply(name, ids, held, itemType, rewardId) {
    return {res: 0, data: {
        rewards: [{id: 0, itemId: rewardId, itemType: 5, freeAmount: 10 * ids.length, paidAmount: 0, groupId: 0, isHotevent: false}],
        updateInfos: {items: [...new Set(ids)].map((id) => ({itemType, itemId: id, freeAmount: held.get(id), paidAmount: 0})), costumes: []},
    }};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('altar.unitPieces', () => unitPieces);
world.keep('altar.spellPieces', () => spellPieces);

module.exports = {
    amendLogin: (body) => {
        const user = body && body.data && body.data.user;
        if (!user) return;
        user.userEquipments = user.userEquipments || [];
        user.userEquipments.push({type: 2, itemId: 1002, freeAmount: unitPieces.get(1002), paidAmount: 0});
        user.userEquipments.push({type: 3, itemId: 200501, freeAmount: spellPieces.get(200501), paidAmount: 0});
        const stage = presets.account().storyNext || 0;
        if (stage && user.userdata) user.userdata.lastStoryPveId = stage;
        user.userSkills = user.userSkills || [];
        if (!user.userSkills.some((s) => s.skillId === 200501))
            user.userSkills.push({id: 6200501, userId: 700001, skillId: 200501, level: 1, grade: 0, engrave: 0, piece: spellPieces.get(200501)});
        // The preset's grown spell: a levelled Rare one, listed on the spell altar's extraction tab.
        if (presets.account().grownSpell && !user.userSkills.some((s) => s.skillId === 200601))
            user.userSkills.push({id: 6200601, userId: 700001, skillId: 200601, level: 3, grade: 0, engrave: 1, piece: 0});
    },
    replies: {
        'lobby:unitConvert': (payload, ctx) => {
            const name = 'lobby:unitConvert';
            const ids = source(payload);
            if (!ids) return refuse(ctx, name, 'a non-empty source list alone is needed');
            const code = refusal(name);
            if (code) return {res: code};
            const why = takeCopies(ids, unitPieces);
            if (why) return refuse(ctx, name, why);
            ctx.report({ev: name, source: ids});
            return changeReply(name, ids, unitPieces, 2, 7100003);
        },
        'lobby:skillConvert': (payload, ctx) => {
            const name = 'lobby:skillConvert';
            const ids = source(payload);
            if (!ids) return refuse(ctx, name, 'a non-empty source list alone is needed');
            const code = refusal(name);
            if (code) return {res: code};
            const why = takeCopies(ids, spellPieces);
            if (why) return refuse(ctx, name, why);
            ctx.report({ev: name, source: ids});
            return changeReply(name, ids, spellPieces, 3, 7100002);
        },
        'lobby:unitCombineRe': (payload, ctx) => {
            const name = 'lobby:unitCombineRe';
            const ids = source(payload);
            if (!ids || ids.length < 2) return refuse(ctx, name, 'the main unit and its materials are needed');
            const code = refusal(name);
            if (code) return {res: code};
            const why = takeCopies(ids, unitPieces);
            if (why) return refuse(ctx, name, why);
            ctx.report({ev: name, source: ids});
            // A synthesis that reached the next rarity: the Hero of its chances (ratio info 902).
            return {res: 0, data: {
                rewards: [{id: 0, itemId: 1004, itemType: 2, freeAmount: 20, paidAmount: 0, groupId: 0, isHotevent: false}],
                updateInfos: {items: [...new Set(ids)].map((id) => ({itemType: 2, itemId: id, freeAmount: unitPieces.get(id), paidAmount: 0})), costumes: []},
            }};
        },
        // The tutorial's free synthesis and alchemy carry nothing: the server knows the units.
        'lobby:unitCombineReTutorial': tutorialAltar('lobby:unitCombineReTutorial', 20),
        'lobby:unitAlchemyTutorial': tutorialAltar('lobby:unitAlchemyTutorial', 1),
        'lobby:skillCombineRe': (payload, ctx) => {
            const name = 'lobby:skillCombineRe';
            const ids = source(payload);
            if (!ids || ids.length < 2) return refuse(ctx, name, 'the main spell and its materials are needed');
            const code = refusal(name);
            if (code) return {res: code};
            const why = takeCopies(ids, spellPieces);
            if (why) return refuse(ctx, name, why);
            ctx.report({ev: name, source: ids});
            // A synthesis that missed the next rarity: a Rare spell's pieces.
            return {res: 0, data: {
                rewards: [{id: 0, itemId: 990101, itemType: 3, freeAmount: 20, paidAmount: 0, groupId: 0, isHotevent: false}],
                updateInfos: {items: [...new Set(ids)].map((id) => ({itemType: 3, itemId: id, freeAmount: spellPieces.get(id), paidAmount: 0})), costumes: []},
            }};
        },
        // Extractions name one 64-bit object id (a number on the wire).
        'lobby:unitExtract': (payload, ctx) => {
            const name = 'lobby:unitExtract';
            const ids = source(payload);
            if (!ids || ids.length !== 1 || !Number.isInteger(ids[0])) return refuse(ctx, name, 'one object id is needed');
            const code = refusal(name);
            if (code) return {res: code};
            ctx.report({ev: name, source: ids});
            return {res: 0, data: {rewards: [], updateInfos: {items: [], units: [], costumes: []}}};
        },
        'lobby:skillExtract': (payload, ctx) => {
            const name = 'lobby:skillExtract';
            const ids = source(payload);
            if (!ids || ids.length !== 1 || !Number.isInteger(ids[0])) return refuse(ctx, name, 'one object id is needed');
            const code = refusal(name);
            if (code) return {res: code};
            ctx.report({ev: name, source: ids});
            return {res: 0, data: {rewards: [], updateInfos: {items: [], skills: [], costumes: []}}};
        },
        // The alchemy: [{"unitId", "amount"}], amounts of 1 or more within what is held.
        'lobby:unitAlchemy': (payload, ctx) => {
            const name = 'lobby:unitAlchemy';
            const list = source(payload);
            if (!list || !list.every((e) => isObject(e) && Object.keys(e).length === 2 && Number.isInteger(e.unitId) &&
                                        Number.isInteger(e.amount) && e.amount >= 0))
                return refuse(ctx, name, 'a list of {unitId, amount} is needed');
            for (const e of list)
                if ((unitPieces.get(e.unitId) || 0) < e.amount) return refuse(ctx, name, `${e.unitId} holds too few pieces`);
            const code = refusal(name);
            if (code) return {res: code};
            for (const e of list) unitPieces.set(e.unitId, unitPieces.get(e.unitId) - e.amount);
            ctx.report({ev: name, source: list});
            return {res: 0, data: {rewards: [], updateInfos: {items: list.map((e) => ({itemType: 2, itemId: e.unitId, freeAmount: unitPieces.get(e.unitId), paidAmount: 0})), costumes: []}}};
        },
    },
};

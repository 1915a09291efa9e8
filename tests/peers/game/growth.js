// The unit and spell growth answers: obtaining from pieces (one element per unit or spell, in
// the request's order), level-ups, elevations, engraving and the almighty piece exchange.
// Every request is checked key by key; a malformed one is refused with a non-zero "res".
// Switches: TOV_GROWTH_UNIT_FAIL=1 refuses every "lobby:unitupgrade"; TOV_GROWTH_REFUSE_UNITS
// (comma-separated unit ids) refuses those elements alone (code 5001). The almighty piece exchange
// checks the piece kind against the item table and the count against what is held (10 of each kind
// at first); TOV_PIECE_EXCHANGE_REFUSE=CODE refuses every exchange with that code.
// TOV_UNIT_REINFORCE_REFUSE_ONCE=CODE answers the first level-up (type 1) {"res": CODE} and the
// later ones as usual. Level-ups and elevations follow each unit's level and grade (the login's,
// level 1 grade 0 for a unit obtained here): a level-up of count n answers the level plus n and is
// refused past the level cap of the unit's grade (the unit table's elevation rows); an elevation
// answers the next grade and is refused at the last one. Both are paid in gold from the account's
// wallet (game/account.js): a level-up the sum of the upgrade rows' gold of the levels it passes,
// an elevation its elevation row's gold; a wallet that cannot pay is refused (1052).
'use strict';

const world = require('../world');

const account = require('./account');
const presets = require('./presets');
const equipment = require('./equipment');

const fs = require('fs');
const path = require('path');

const owned = new Set([1001, 1002]);
const ownedSkills = new Set();
// The almighty pieces the player holds of each kind before any exchange, and the totals after.
const almightyHeld = 10;
const exchangeTotals = new Map();
let almightyRows = null;
let reinforceRefused = false;
// Each owned unit's [level, grade], as the login fixture gives them; a world may start a unit
// elsewhere (world_other.js: the third starts unit 1002 at its grade's level cap).
const growth = new Map([[1001, [12, 1]], [1002, [5, 0]]]);
for (const [unitId, lg] of Object.entries(require('../world_other').current().unitGrowth || {})) growth.set(Number(unitId), lg);
let unitTable = null;
// The account preset's own start (presets.js "unitGrowth"), taken once: the account grows from there.
let presetGrowth = false;
function startGrowth() {
    if (presetGrowth) return;
    presetGrowth = true;
    for (const [unitId, lg] of Object.entries(presets.account().unitGrowth || {})) growth.set(Number(unitId), lg);
}

function unitTables() {
    if (!unitTable) {
        const file = path.join(__dirname, '..', 'fixtures', 'tables', 'unit.json');
        unitTable = JSON.parse(fs.readFileSync(file, 'utf8'));
    }
    return unitTable;
}

// The elevation row of a unit at a grade (its limitLevel caps the level).
function elevateRow(unitId, grade) {
    const t = unitTables();
    const unit = (t.unit || []).find((u) => u.id === unitId);
    return unit && (t.unitElevate || []).find((r) => r.id === unit.elevateId && r.grade === grade);
}

// The gold of the levels from `level` on, `count` of them (the upgrade rows of the unit's group,
// one a level).
function levelUpGold(unitId, level, count) {
    const t = unitTables();
    const unit = (t.unit || []).find((u) => u.id === unitId);
    if (!unit) return 0;
    let gold = 0;
    for (let lv = level; lv < level + count; lv++) {
        const r = (t.unitUpgrade || []).find((x) => x.id === unit.upgradeId && x.grade === lv);
        gold += r ? Number(r.gold || 0) : 0;
    }
    return gold;
}

function almightyPieces() {
    if (!almightyRows) {
        const file = path.join(__dirname, '..', 'fixtures', 'tables', 'itemlist.json');
        almightyRows = JSON.parse(fs.readFileSync(file, 'utf8')).globalPiece || [];
    }
    return almightyRows;
}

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

function refusedUnits() {
    return new Set((process.env.TOV_GROWTH_REFUSE_UNITS || '').split(',').filter((s) => s).map(Number));
}

// The obtain requests: {"userId", <list>: [{"userId", <idKey>, "grade"}]}.
function obtain(name, listKey, idKey, have, refused) {
    return (payload, ctx) => {
        if (!keysAre(payload, ['userId', listKey]) || !Number.isInteger(payload.userId) || !Array.isArray(payload[listKey]) ||
            payload[listKey].length === 0)
            return refuse(ctx, name, `userId and a non-empty ${listKey} list are needed`);
        for (const e of payload[listKey]) {
            if (!keysAre(e, ['userId', idKey, 'grade']) || e.userId !== payload.userId || !Number.isInteger(e[idKey]) ||
                !Number.isInteger(e.grade))
                return refuse(ctx, name, `each entry needs the player's userId, an integer ${idKey} and grade`);
        }
        if (name === 'lobby:unitupgrade' && process.env.TOV_GROWTH_UNIT_FAIL === '1') return refuse(ctx, name, 'refused by the switch');
        const data = payload[listKey].map((e) => {
            const id = e[idKey];
            if (refused.has(id) || have.has(id) || e.grade !== 0) return {res: 5001};
            have.add(id);
            if (name === 'lobby:unitupgrade' && !growth.has(id)) growth.set(id, [1, 0]);
            return {res: 0, data: {[idKey]: id, id: 5000000 + id}};
        });
        ctx.report({ev: name, ids: payload[listKey].map((e) => e[idKey]), res: data.map((d) => d.res)});
        return {res: 0, data};
    };
}

// A later login shows each unit as this run left it: its level and grade, and a unit obtained
// here among the player's units; a spell obtained here among the player's spells.
function amendLogin(body) {
    startGrowth();
    const user = body && body.data && body.data.user;
    if (!user || !Array.isArray(user.userUnits)) return;
    for (const [unitId, [level, grade]] of growth) {
        const row = user.userUnits.find((u) => u.unitId === unitId);
        if (row) Object.assign(row, {level, grade});
        else user.userUnits.push({id: 5000000 + unitId, userId: user.userdata ? user.userdata.userId : 0, unitId, grade, level,
            costumeId: 0, pos: 0, ...equipment.wornSlots(unitId)});
    }
    // A spell gained here is the player's at level 1 from then on.
    user.userSkills = Array.isArray(user.userSkills) ? user.userSkills : [];
    for (const skillId of ownedSkills)
        if (!user.userSkills.some((s) => s.skillId === skillId))
            user.userSkills.push({id: 5000000 + skillId, userId: user.userdata ? user.userdata.userId : 0, skillId, level: 1,
                grade: 0, engrave: 0, piece: 0});
    // The almighty pieces held, as the exchanges so far left them.
    if (!Array.isArray(user.userEquipments)) return;
    for (const r of almightyPieces()) {
        const held = exchangeTotals.get(r.itemId) ?? almightyHeld;
        if (held > 0 && !user.userEquipments.some((e) => e.type === 17 && e.itemId === r.itemId))
            user.userEquipments.push({type: 17, itemId: r.itemId, freeAmount: held, paidAmount: 0});
    }
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('growth.owned', () => owned);
world.keep('growth.ownedSkills', () => ownedSkills);
world.keep('growth.exchangeTotals', () => exchangeTotals);
world.keep('growth.growth', () => growth);
world.keep('growth.presetGrowth', () => presetGrowth, (v) => (presetGrowth = v));

module.exports = {
    amendLogin,
    replies: {
        'lobby:unitupgrade': (payload, ctx) => obtain('lobby:unitupgrade', 'units', 'unitId', owned, refusedUnits())(payload, ctx),
        'lobby:skillupgrade': (payload, ctx) => obtain('lobby:skillupgrade', 'skills', 'skillId', ownedSkills, new Set())(payload, ctx),
        'lobby:unitreinforce': (payload, ctx) => {
            startGrowth();
            if (!keysAre(payload, ['unitId', 'type', 'count']) || !owned.has(payload.unitId) || ![1, 2].includes(payload.type) ||
                !Number.isInteger(payload.count) || payload.count < 1)
                return refuse(ctx, 'lobby:unitreinforce', 'an owned unitId, type 1 or 2 and a count of 1 or more are needed');
            const once = Number(process.env.TOV_UNIT_REINFORCE_REFUSE_ONCE || 0);
            if (once && payload.type === 1 && !reinforceRefused) {
                reinforceRefused = true;
                ctx.report({ev: 'refused', name: 'lobby:unitreinforce', why: 'refused once on request'});
                return {res: once};
            }
            const [level, grade] = growth.get(payload.unitId) || [1, 0];
            const row = elevateRow(payload.unitId, grade);
            if (!row) return refuse(ctx, 'lobby:unitreinforce', `unit ${payload.unitId} has no elevation row at grade ${grade}`);
            if (payload.type === 1 && level + payload.count > row.limitLevel)
                return refuse(ctx, 'lobby:unitreinforce', `level ${level} + ${payload.count} passes the cap ${row.limitLevel}`);
            if (payload.type === 2 && (row.nextGrade === -1 || payload.count !== 1))
                return refuse(ctx, 'lobby:unitreinforce', `unit ${payload.unitId} cannot go past grade ${grade} (count ${payload.count})`);
            const cost = payload.type === 1 ? levelUpGold(payload.unitId, level, payload.count) : Number(row.gold || 0);
            if (!account.spend('gold', cost)) return account.refuseShort(ctx, 'lobby:unitreinforce', 'gold', cost);
            const next = payload.type === 1 ? [level + payload.count, grade] : [level, row.nextGrade];
            growth.set(payload.unitId, next);
            ctx.report({ev: 'lobby:unitreinforce', unitId: payload.unitId, type: payload.type, count: payload.count});
            return {res: 0, data: {
                unit: {unitId: payload.unitId, level: next[0], grade: next[1]},
                updateInfos: {items: [Object.assign({itemType: 1, itemId: 1}, account.gold())], costumes: []},
            }};
        },
        'lobby:skillreinforce': (payload, ctx) => {
            if (!keysAre(payload, ['skillId', 'type', 'count']) || !Number.isInteger(payload.skillId) || ![1, 2, 3].includes(payload.type) ||
                !Number.isInteger(payload.count) || payload.count < 1)
                return refuse(ctx, 'lobby:skillreinforce', 'a skillId, type 1, 2 or 3 and a count of 1 or more are needed');
            // A piece change (type 3) is one at a time and gives spell material for the pieces.
            if (payload.type === 3 && payload.count !== 1) return refuse(ctx, 'lobby:skillreinforce', 'a piece change has count 1');
            if (payload.type === 3) ctx.report({ev: 'lobby:skillreinforce', skillId: payload.skillId, type: 3});
            return {res: 0, data: {
                skill: {skillId: payload.skillId, grade: 1, level: 2, engrave: payload.type === 2 ? 1 : 0},
                updateInfos: {items: [], costumes: []},
                ...(payload.type === 3
                    ? {rewards: [{id: 0, itemId: 7100002, itemType: 5, freeAmount: 3, paidAmount: 0, groupId: 0, isHotevent: false}]}
                    : {}),
            }};
        },
        'lobby:globalPieceExchange': (payload, ctx) => {
            const name = 'lobby:globalPieceExchange';
            if (!keysAre(payload, ['targetId', 'materialId', 'count']) || !Object.values(payload).every(Number.isInteger) || payload.count < 1)
                return refuse(ctx, name, 'integer targetId, materialId and a count of 1 or more are needed');
            const piece = almightyPieces().find((r) => r.itemId === payload.materialId);
            if (!piece) return refuse(ctx, name, `materialId ${payload.materialId} is no almighty piece`);
            if (piece.pieceType === 1 && !owned.has(payload.targetId)) return refuse(ctx, name, `unit ${payload.targetId} is not owned`);
            // TOV_PIECE_EXCHANGE_REFUSE=CODE answers every exchange {"res": CODE}.
            const refusal = Number(process.env.TOV_PIECE_EXCHANGE_REFUSE || 0);
            if (refusal) return {res: refusal};
            const held = exchangeTotals.get(payload.materialId) ?? almightyHeld;
            if (payload.count > held) return refuse(ctx, name, `only ${held} almighty pieces are held`);
            exchangeTotals.set(payload.materialId, held - payload.count);
            const key = `${piece.pieceType}:${payload.targetId}`;
            const pieces = (exchangeTotals.get(key) ?? 0) + payload.count;
            exchangeTotals.set(key, pieces);
            ctx.report({ev: name, targetId: payload.targetId, count: payload.count});
            // The new totals of the almighty piece and of the target's pieces.
            return {res: 0, data: {updateInfos: {items: [
                {itemType: 17, itemId: payload.materialId, freeAmount: held - payload.count, paidAmount: 0},
                {itemType: piece.pieceType === 1 ? 2 : 3, itemId: payload.targetId, freeAmount: pieces, paidAmount: 0},
            ], costumes: []}}};
        },
    },
};

// Season and level pass answers of the game server: track point purchases, the collections of a
// season pass level, all levels and all boxes of a track, and of one or all level pass steps.
//
// The player at the start of a run: season 3, battle track bought with 120 points
// (TOV_SEASON_BATTLE_POINT=N another count), royal track not bought with 0 points; level pass 0
// bought, steps 11 and 12 collectable, level pass 1 not bought; the season ends 30 days after the
// run starts. Every collection pays 50 gold (a collect-all with nothing to collect is refused, res 2). The
// state lives for the run: every lobby snapshot carries the season pass as it stands, and a login
// the level passes it lists.
//
// A point purchase buys the track's next level: it costs the "nextLevel" gems of the level row
// the track's points stand in (the season table, tests/peers/fixtures/tables/seasonPass.json),
// paid from the account's wallet (game/account.js; 1052 when short), and brings the points to the
// next level's minimum; a track at its last regular level buys no more (1003).
//
// Strict as the server is: a request whose members are missing, out of order or of the wrong type
// (a point purchase is an empty object) is refused with res 1; a paid reward of a track or pass
// not bought, a level beyond the track's points (10 a level), a step collected twice with res 2.
// A level past the
// season's last regular level (the season table) is a
// bonus box: free only, reached once the points pass the last regular level's minimum by one
// box's points (the next row's minExp) for every box up to it, and collected once; the box-all
// collects every box reached and not yet collected.
//
// Switches (environment): TOV_SEASON_CHANGE=1 follows every battle track collection with the
// season's end ("seasonPass:refreshNfy" with the next season, which the account then holds, with
// nothing bought or earned); TOV_LEVELPASS_OTHER_TYPE=1 answers a
// level pass collect-all with the pass of the other type. A point purchase is followed by the
// royal track's points ("seasonPass:roaylPointNfy", spelled so). Reports:
// {"ev":"passReward","name":N}, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const account = require('./account');
const { isInt, keysAre, VALIDATION_FAILED } = require('./checks');

let seasonTable = null;
function table() {
    if (!seasonTable) {
        const file = require('path').join(__dirname, '..', 'fixtures', 'tables', 'seasonPass.json');
        seasonTable = JSON.parse(require('fs').readFileSync(file, 'utf8'));
    }
    return seasonTable;
}

// The regular level rows of a season's track (0 battle, 1 royal), by level; none without the season.
function levelRows(seasonId, passType) {
    const row = (table().pass || []).find((r) => r.id === seasonId);
    if (!row) return [];
    return (table().passLevelGroup || [])
        .filter((r) => r.passLevelGroup === row.passLevelGroup && r.passType === passType && r.id <= row.maxLv)
        .sort((a, b) => a.id - b.id);
}

// The season's last regular level, its minimum points and one box's points on a track (0 battle,
// 1 royal); null when the table has no such season.
function boxRule(seasonId, passType) {
    const seasonTable = table();
    const row = (seasonTable.pass || []).find((r) => r.id === seasonId);
    if (!row) return null;
    const level = (id) => (seasonTable.passLevelGroup || []).find(
        (r) => r.passLevelGroup === row.passLevelGroup && r.passType === passType && r.id === id);
    const last = level(row.maxLv), box = level(row.maxLv + 1);
    if (!last || !box || box.minExp < 1) return null;
    return {maxLv: row.maxLv, lastMin: last.minExp, box: box.minExp};
}

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};
// A claim's 50 gold, paid into the account as it is answered, so the next balance shows it.
const gold = () => {
    const items = [{type: 1, itemId: 1, freeAmount: 50, paidAmount: 0}];
    account.earnItems(items);
    return {items, costumes: []};
};
const goldRewards = () => {
    const rewards = [{id: 1, itemId: 1, itemType: 1, freeAmount: 50, paidAmount: 0, groupId: 0, isHotevent: false}];
    account.earnItems(rewards);
    return rewards;
};

const season = {season: 3, battle: {paid: 1, point: Number(process.env.TOV_SEASON_BATTLE_POINT || 120), taken: new Set()},
                royal: {paid: 0, point: 0, taken: new Set()}};
const levelPasses = new Map([[0, {buy: 1, open: new Set([11, 12]), taken: new Map()}],
                             [1, {buy: 0, open: new Set([21]), taken: new Map()}],
                             // Pass 2's steps 1 and 2 are open at the fixture player's level 5; step 1's free
                             // reward is taken.
                             [2, {buy: 0, open: new Set([1, 2]), taken: new Map([[1, {free: true}]])}]]);

function passCopy(type) {
    const p = levelPasses.get(type);
    return {passType: type, buy: p.buy,
            rewards: [...p.taken.entries()].map(([id, f]) => ({id, free: f.free ? 1 : 0, paid: f.paid ? 1 : 0}))};
}

function buyPoint(track, event) {
    return (payload, ctx) => {
        if (!keysAre(payload, [])) return refuse(ctx, event, 'the request is not {}', 1);
        const t = season[track];
        const rows = levelRows(season.season, track === 'battle' ? 0 : 1);
        const at = rows.filter((r) => r.minExp <= t.point).pop();
        const next = at && rows.find((r) => r.id === at.id + 1);
        if (!next) return refuse(ctx, event, `the ${track} track is at its last level`, VALIDATION_FAILED);
        const price = Math.max(0, Number(at.nextLevel || 0));
        if (!account.spend('gem', price)) return account.refuseShort(ctx, event, 'gem', price);
        t.point = next.minExp;
        ctx.report({ev: 'passReward', name: event});
        const gem = account.gem();
        return {res: 0, data: {freeGem: gem.freeAmount, paidGem: gem.paidAmount, season: season.season, [`${track}Point`]: t.point},
                $then: [{event: 'seasonPass:roaylPointNfy', after: 0,
                         body: {res: 0, data: {season: season.season, royalPoint: season.royal.point}}}]};
    };
}

// Marks one level of a track; why not, or nothing.
function take(track, level, paidType) {
    const t = season[track];
    const rule = boxRule(season.season, track === 'battle' ? 0 : 1);
    if (rule && level > rule.maxLv) {
        if (paidType !== 0) return `box ${level} has no paid reward`;
        if (t.point < rule.lastMin + rule.box * (level - rule.maxLv)) return `box ${level} is not reached`;
    } else {
        if (paidType === 1 && !t.paid) return `the ${track} track is not bought`;
        if (level < 1 || level * 10 > t.point) return `level ${level} is not reached`;
    }
    const key = `${level}:${paidType}`;
    if (t.taken.has(key)) return `level ${level} is collected`;
    t.taken.add(key);
    return null;
}

function reward(track, event) {
    return (payload, ctx) => {
        if (!keysAre(payload, ['level', 'paidType']) || !isInt(payload.level) || ![0, 1].includes(payload.paidType))
            return refuse(ctx, event, 'the request is not {level, paidType}', 1);
        const why = take(track, payload.level, payload.paidType);
        if (why) return refuse(ctx, event, why, 2);
        ctx.report({ev: 'passReward', name: event});
        const body = {res: 0, data: {season: season.season, paidType: payload.paidType, level: payload.level, rewards: gold()}};
        if (track === 'battle' && process.env.TOV_SEASON_CHANGE === '1') {
            // The season ends: the next one starts with nothing bought or earned.
            season.season += 1;
            for (const t of [season.battle, season.royal]) {
                t.paid = 0;
                t.point = 0;
                t.taken.clear();
            }
            body.$then = [{event: 'seasonPass:refreshNfy', after: 0, body: {res: 0, data: {newSeason: season.season}}}];
        }
        return body;
    };
}

// The collect-all takes the regular levels reached, the box-all the boxes reached.
function rewardAll(track, event, boxes) {
    return (payload, ctx) => {
        if (!keysAre(payload, [])) return refuse(ctx, event, 'the request is not {}', 1);
        const levels = [];
        const rule = boxRule(season.season, track === 'battle' ? 0 : 1);
        const maxLv = rule ? rule.maxLv : Infinity;
        if (boxes) {
            for (let level = maxLv + 1; rule && season[track].point >= rule.lastMin + rule.box * (level - maxLv); ++level)
                if (!take(track, level, 0)) levels.push({level, paidType: 0});
        } else {
            for (let level = 1; level <= maxLv && level * 10 <= season[track].point; ++level)
                for (const paidType of season[track].paid ? [0, 1] : [0])
                    if (!take(track, level, paidType)) levels.push({level, paidType});
        }
        // Nothing reached and not yet collected: nothing is paid either.
        if (!levels.length) return refuse(ctx, event, 'nothing to collect', 2);
        ctx.report({ev: 'passReward', name: event});
        return {res: 0, data: {season: season.season, levels, rewards: gold()}};
    };
}

function levelPassReward(payload, ctx) {
    const event = 'levelPass:reward';
    if (!keysAre(payload, ['passType', 'id', 'paidType']) || ![0, 1, 2].includes(payload.passType) ||
        !isInt(payload.id) || ![0, 1].includes(payload.paidType))
        return refuse(ctx, event, 'the request is not {passType, id, paidType}', 1);
    const p = levelPasses.get(payload.passType);
    if (!p || !p.open.has(payload.id)) return refuse(ctx, event, `step ${payload.id} is not open`, 2);
    if (payload.paidType === 1 && !p.buy) return refuse(ctx, event, 'the pass is not bought', 2);
    const f = p.taken.get(payload.id) || {};
    if (payload.paidType === 1 ? f.paid : f.free) return refuse(ctx, event, `step ${payload.id} is collected`, 2);
    if (payload.paidType === 1) f.paid = true;
    else f.free = true;
    p.taken.set(payload.id, f);
    ctx.report({ev: 'passReward', name: event});
    return {res: 0, data: {passType: payload.passType, rewards: goldRewards()}};
}

function levelPassRewardAll(payload, ctx) {
    const event = 'levelPass:rewardAll';
    if (!keysAre(payload, ['passType']) || ![0, 1, 2].includes(payload.passType))
        return refuse(ctx, event, 'the request is not {passType}', 1);
    const p = levelPasses.get(payload.passType);
    if (!p) return refuse(ctx, event, `no pass of type ${payload.passType}`, 2);
    for (const id of p.open) {
        const f = p.taken.get(id) || {};
        f.free = true;
        if (p.buy) f.paid = true;
        p.taken.set(id, f);
    }
    ctx.report({ev: 'passReward', name: event});
    const type = process.env.TOV_LEVELPASS_OTHER_TYPE === '1' ? (payload.passType === 0 ? 1 : 0) : payload.passType;
    return {res: 0, data: {levelPass: passCopy(type), rewards: goldRewards()}};
}

// The season under way, and each next one, ends 30 days after the day the servers start (the
// season table served says so too, see local_fixtures.js), so the pass shows a season's length left.
const pad = (n) => String(n).padStart(2, '0');
function seasonEndText() {
    const d = new Date(Date.now() + 30 * 24 * 3600 * 1000);
    return `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())} 00:00:00`;
}
const seasonEnd = seasonEndText();

// The season pass as the lobby snapshot carries it: the tracks and each level collected.
function seasonPassNow() {
    const levels = new Map();
    for (const [track, flags] of [['battle', ['battleFree', 'battlePaid']], ['royal', ['royalFree', 'royalPaid']]]) {
        for (const key of season[track].taken) {
            const [level, paidType] = key.split(':').map(Number);
            if (!levels.has(level)) levels.set(level, {level, battleFree: 0, battlePaid: 0, royalFree: 0, royalPaid: 0});
            levels.get(level)[flags[paidType]] = 1;
        }
    }
    return {season: season.season, battlePaid: season.battle.paid, royalPaid: season.royal.paid,
        battlePoint: season.battle.point, royalPoint: season.royal.point,
        endDtm: seasonEnd, rewards: [...levels.values()].sort((a, b) => a.level - b.level)};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('pass.season', () => season);
world.keep('pass.levelPasses', () => levelPasses);

module.exports = {
    seasonEndText,
    // A season pass bought in the cash shop: its track's paid rewards open.
    buyPass(track) {
        season[track].paid = 1;
    },
    // A later login lists the level passes it names as the run left them.
    amendLogin(body) {
        const list = body && body.data && body.data.levelPasses;
        if (!Array.isArray(list)) return;
        body.data.levelPasses = list.map((p) => (p && levelPasses.has(p.passType) ? passCopy(p.passType) : p));
    },
    amendLobby(body) {
        if (body && body.data && typeof body.data === 'object') body.data.seasonPass = seasonPassNow();
    },
    replies: {
        'seasonPass:buyBattlePoint': buyPoint('battle', 'seasonPass:buyBattlePoint'),
        'seasonPass:buyRoyalPoint': buyPoint('royal', 'seasonPass:buyRoyalPoint'),
        'seasonPass:battleReward': reward('battle', 'seasonPass:battleReward'),
        'seasonPass:royalReward': reward('royal', 'seasonPass:royalReward'),
        'seasonPass:battleRewardAll': rewardAll('battle', 'seasonPass:battleRewardAll', false),
        'seasonPass:royalRewardAll': rewardAll('royal', 'seasonPass:royalRewardAll', false),
        'seasonPass:battleBoxAll': rewardAll('battle', 'seasonPass:battleBoxAll', true),
        'seasonPass:royalBoxAll': rewardAll('royal', 'seasonPass:royalBoxAll', true),
        'levelPass:reward': levelPassReward,
        'levelPass:rewardAll': levelPassRewardAll,
    },
};

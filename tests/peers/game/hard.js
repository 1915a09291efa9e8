// Hard story answers of the game server: "hard:battleInfo" (one chapter's hard record: its stages
// with their stars and today's plays, the chapter's star rewards), "hard:battleEnd" (the end
// report of a hard stage that is not a repeat) and "hard:battleEndSweep" (a won stage swept
// within its plays of the day, paid as the story's sweep is). The start itself is the story's battle preview
// (story.js).
//
// Strict as the server is: a request whose members are missing, out of order or of the wrong type
// is refused with res 1; a chapter without hard stages is refused with res 2; an end report for a
// stage that is not open (its normal-story opening stage not cleared, or a stage before it not yet
// played), whose plays of today are used up, or whose record was never asked for, is refused with
// res 2. Kingdom 0 names the chapter of the player's hard frontier. The stages come from
// fixtures/tables/storyPve.json ("storyPveHard", "storyPveHardOpen", "hardStarReward"), the
// player's normal progress from the run's login reply (story.js moves it on); the hard progress
// lives for the servers' run: a won end report finishes the stage and keeps its best stars, every
// report uses one of its plays. "hard:progressStarReward" {kingdom, seq} pays a chapter's star
// reward (the gold of its row) once the chapter's stars reach the row's value, once each; a
// reward not reached, paid already or of no row is refused with res 2. "hard:battleEndRepeat"
// {userId, pvebattleIndex, iswin, score} ends a replay of a stage won before (res 2 for one not
// won yet, or without a play left today): it uses a play and keeps the best stars, with no
// first-clear experience.
//
// Switches (environment): TOV_HARD_INFO_REFUSE=CODE answers every record request {"res": CODE};
// TOV_HARD_END_REFUSE=CODE answers every end report {"res": CODE}.
// Reports: {"ev":"hardInfo","kingdom":K}, {"ev":"hardEnd","stage":S,"win":W,"score":N,"repeat":R},
// {"ev":"hardStarReward","kingdom":K,"seq":Q}, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');
const worldContent = require('../world_other');

const { isInt, keysAre } = require('./checks');
const account = require('./account');

const fs = require('fs');
const path = require('path');

const fixtures = path.join(__dirname, '..', 'fixtures');
const table = JSON.parse(fs.readFileSync(path.join(fixtures, 'tables', 'storyPve.json'), 'utf8'));
const login = JSON.parse(fs.readFileSync(path.join(fixtures, 'login.json'), 'utf8')).data.user.userdata;
const hardRows = table.storyPveHard || [];
const openRows = table.storyPveHardOpen || [];
const starRows = table.hardStarReward || [];

const scores = new Map();  // stage id -> best stars
const won = new Set();     // stages won at least once
const plays = new Map();   // stage id -> plays used today
let asked = false;         // a record was handed out before an end report
let seeded = false;        // the account preset's hard stages are in (presets.js "hardStars")
const starPaid = new Set(); // "kingdom.seq" of the star rewards paid
// The gold a star reward pays.
const STAR_REWARD_GOLD = 300;

// The hard stages the account's preset won before, put in once for the account.
function seed() {
    if (seeded) return;
    seeded = true;
    const stars = require('./presets').account().hardStars || {};
    for (const [id, score] of Object.entries(stars)) {
        won.add(Number(id));
        scores.set(Number(id), score);
    }
}

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};
const userOf = (ctx) => ctx.data.replies.login.data.user.userdata;

// A hard stage is open when the normal story has cleared its opening stage (a stage without an
// opening row opens with the one before it) and the hard stage before it has been won.
function opened(row, ctx) {
    const cleared = userOf(ctx).clearStoryPveId;
    const opening = openRows.filter((o) => o.openStageId === row.id);
    if (opening.length && !opening.some((o) => o.id <= cleared)) return false;
    return !row.clearStoryPveId || won.has(row.clearStoryPveId);
}
// The frontier: the first open stage not won yet, else the last open one.
function frontier(ctx) {
    const open = hardRows.filter((r) => opened(r, ctx));
    return open.find((r) => !won.has(r.id)) || open[open.length - 1] || hardRows[0];
}

function record(kingdom, ctx) {
    const front = frontier(ctx);
    const rows = hardRows.filter((r) => r.kingdom === kingdom);
    const stages = rows.map((r) => {
        const score = scores.get(r.id) || 0;
        return {
            // The record's rows are not turned with the answer's other stage members: "id" names more than stages.
            id: worldContent.id('stage', r.id),
            status: !opened(r, ctx) ? -1 : won.has(r.id) ? 1 : 0,
            score,
            playLimit: {total: r.dailyBattleRewardLimit, count: plays.get(r.id) || 0, limit: r.dailyBattleRewardLimit},
            rewardPreview: [],
            specialPreview: [],
        };
    });
    const total = starsOf(kingdom);
    const limit = starRows.filter((s) => s.kingdom === kingdom).reduce((n, s) => Math.max(n, s.getStarValue), 0);
    const seqs = starRows.filter((s) => s.kingdom === kingdom && starPaid.has(`${kingdom}.${s.seq}`)).map((s) => s.seq);
    return {
        kingdom,
        selectStageId: front && front.kingdom === kingdom ? front.id : rows[rows.length - 1].id,
        kingdomReward: {scores: {total, count: total, limit}, seqs},
        stages,
    };
}

// The stars the player holds in a chapter: the best of each of its stages.
function starsOf(kingdom) {
    return hardRows.filter((r) => r.kingdom === kingdom).reduce((n, r) => n + (scores.get(r.id) || 0), 0);
}

function starReward(payload, ctx) {
    seed();
    const name = 'hard:progressStarReward';
    if (!keysAre(payload, ['kingdom', 'seq']) || !isInt(payload.kingdom) || !isInt(payload.seq))
        return refuse(ctx, name, 'the request is not {kingdom, seq}', 1);
    const row = starRows.find((s) => s.kingdom === payload.kingdom && s.seq === payload.seq);
    if (!row) return refuse(ctx, name, `chapter ${payload.kingdom} has no star reward ${payload.seq}`, 2);
    const key = `${row.kingdom}.${row.seq}`;
    if (starPaid.has(key)) return refuse(ctx, name, `star reward ${key} is paid already`, 2);
    if (starsOf(row.kingdom) < row.getStarValue)
        return refuse(ctx, name, `chapter ${row.kingdom} holds fewer than ${row.getStarValue} stars`, 2);
    starPaid.add(key);
    account.earn('gold', STAR_REWARD_GOLD);
    ctx.report({ev: 'hardStarReward', kingdom: row.kingdom, seq: row.seq});
    const rewards = [{id: 1, itemId: 1, itemType: 1, freeAmount: STAR_REWARD_GOLD, paidAmount: 0,
                      groupId: row.rewardGroupId, isHotevent: false}];
    return {res: 0, data: {info: record(row.kingdom, ctx), rewards}};
}

function info(payload, ctx) {
    seed();
    if (!keysAre(payload, ['kingdom']) || !isInt(payload.kingdom) || payload.kingdom < 0)
        return refuse(ctx, 'hard:battleInfo', 'the request is not {kingdom}', 1);
    const refuseCode = Number(process.env.TOV_HARD_INFO_REFUSE || 0);
    if (refuseCode) return refuse(ctx, 'hard:battleInfo', `refused with ${refuseCode} by the switch`, refuseCode);
    const front = frontier(ctx);
    const kingdom = payload.kingdom === 0 ? (front ? front.kingdom : 1) : payload.kingdom;
    if (!hardRows.some((r) => r.kingdom === kingdom))
        return refuse(ctx, 'hard:battleInfo', `chapter ${kingdom} has no hard stages`, 2);
    asked = true;
    ctx.report({ev: 'hardInfo', kingdom});
    return {res: 0, data: {info: record(kingdom, ctx)}};
}

function battleEnd(payload, ctx) {
    seed();
    if (!keysAre(payload, ['userId', 'pvebattleIndex', 'iswin', 'score', 'autoPlay']) ||
        payload.userId !== login.userId || !isInt(payload.pvebattleIndex) || ![0, 1].includes(payload.iswin) ||
        !isInt(payload.score) || payload.score < 0 || payload.score > 3 || typeof payload.autoPlay !== 'boolean')
        return refuse(ctx, 'hard:battleEnd', 'the request is not {userId, pvebattleIndex, iswin, score 0-3, autoPlay}', 1);
    const row = hardRows.find((r) => r.id === payload.pvebattleIndex);
    if (!row) return refuse(ctx, 'hard:battleEnd', `no hard stage ${payload.pvebattleIndex}`, 2);
    if (!asked) return refuse(ctx, 'hard:battleEnd', 'no hard record was asked for', 2);
    if (!opened(row, ctx)) return refuse(ctx, 'hard:battleEnd', `stage ${row.id} is not open`, 2);
    const used = plays.get(row.id) || 0;
    if (used >= row.dailyBattleRewardLimit) return refuse(ctx, 'hard:battleEnd', `stage ${row.id} has no play left today`, 2);
    const win = payload.iswin === 1;
    ctx.report({ev: 'hardEnd', stage: row.id, win, score: payload.score});
    const refuseCode = Number(process.env.TOV_HARD_END_REFUSE || 0);
    if (refuseCode) return {res: refuseCode, data: {}};
    plays.set(row.id, used + 1);
    const firstClear = win && !won.has(row.id);
    if (win) {
        won.add(row.id);
        scores.set(row.id, Math.max(payload.score, scores.get(row.id) || 0));
    }
    const user = userOf(ctx);
    if (firstClear) user.exp += row.rewardExp;
    return {
        res: 0,
        data: {
            exp: user.exp,
            star: win ? payload.score : 0,
            pvebattleIndex: row.id,
            items: [],
        },
    };
}

function battleEndRepeat(payload, ctx) {
    seed();
    const name = 'hard:battleEndRepeat';
    if (!keysAre(payload, ['userId', 'pvebattleIndex', 'iswin', 'score']) || payload.userId !== login.userId ||
        !isInt(payload.pvebattleIndex) || ![0, 1].includes(payload.iswin) || !isInt(payload.score) ||
        payload.score < 0 || payload.score > 3)
        return refuse(ctx, name, 'the request is not {userId, pvebattleIndex, iswin, score 0-3}', 1);
    const row = hardRows.find((r) => r.id === payload.pvebattleIndex);
    if (!row) return refuse(ctx, name, `no hard stage ${payload.pvebattleIndex}`, 2);
    if (!won.has(row.id)) return refuse(ctx, name, `hard stage ${row.id} is not won: no repeat`, 2);
    const used = plays.get(row.id) || 0;
    if (used >= row.dailyBattleRewardLimit) return refuse(ctx, name, `stage ${row.id} has no play left today`, 2);
    const win = payload.iswin === 1;
    ctx.report({ev: 'hardEnd', stage: row.id, win, score: payload.score, repeat: true});
    plays.set(row.id, used + 1);
    if (win) scores.set(row.id, Math.max(payload.score, scores.get(row.id) || 0));
    return {res: 0, data: {exp: userOf(ctx).exp, star: win ? payload.score : 0, pvebattleIndex: row.id, items: []}};
}

function battleEndSweep(payload, ctx) {
    seed();
    const row = hardRows.find((r) => r.id === (payload && payload.pvebattleIndex));
    let why = null;
    if (row && !won.has(row.id)) why = `hard stage ${row.id} is not won`;
    else if (row && payload && isInt(payload.ticket) && isInt(payload.chargeTicket) &&
             (plays.get(row.id) || 0) + payload.ticket + payload.chargeTicket > row.dailyBattleRewardLimit)
        why = `hard stage ${row.id} has not that many plays left today`;
    const s = require('./story').sweepOf('hard:battleEndSweep', payload, ctx, {row, why});
    if (s.refused) return s.refused;
    plays.set(row.id, (plays.get(row.id) || 0) + s.count);
    return ctx.fixtures.expand({res: 0, data: {exp: userOf(ctx).exp, items: [], levelupitem: [], specialItems: [], tickets: s.tickets}}, {});
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('hard.scores', () => scores);
world.keep('hard.won', () => won);
world.keep('hard.plays', () => plays);
world.keep('hard.asked', () => asked, (v) => (asked = v));
world.keep('hard.starPaid', () => starPaid);
world.keep('hard.seeded', () => seeded, (v) => (seeded = v));

module.exports = {
    replies: {
        'hard:battleInfo': (payload, ctx) => info(payload, ctx),
        'hard:battleEnd': (payload, ctx) => battleEnd(payload, ctx),
        'hard:battleEndSweep': (payload, ctx) => battleEndSweep(payload, ctx),
        'hard:battleEndRepeat': (payload, ctx) => battleEndRepeat(payload, ctx),
        'hard:progressStarReward': (payload, ctx) => starReward(payload, ctx),
    },
};

// Daily dungeon answers of the game server: "dailyBattle:infoRe" (the player's run),
// "dailyBattle:battleEndRe" (the end report of the run's current stage), a cleared stage's
// progress reward once ("dailyBattle:progressRewardRe", 1003 otherwise), the day's sweep once the
// run is cleared ("dailyBattle:battleSweep") and the outdoor content list ("contents:info").
// A won stage with a box waits for it to be opened ("dailyBattle:boxRewardRe" {seq, slot}: one of
// its cards, once; 1003 for a stage whose box does not wait, 1048 for no stage, no box or no card).
// The development reward "test:reward" {userId, groupId} is not granted to a player: 1003.
//
// Strict as the server is: a request whose members are missing, out of order or of the wrong
// type is refused with res 1; an end report for another stage than the run's current one is
// refused with res 2. The run is dungeon 1 of fixtures/tables/dungeon.json (three stages, a box
// on the second) and lives for the servers' run: a won end report finishes the current stage.
// Reports: {"ev":"dailyInfo","current":SEQ}, {"ev":"dailyEnd","seq":S,"win":W},
// {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const account = require('./account');

const { isInt, keysAre, empty, VALIDATION_FAILED, NOT_EXIST, hoursFromNow } = require('./checks');

const fs = require('fs');
const path = require('path');

const fixtures = path.join(__dirname, '..', 'fixtures');
const login = JSON.parse(fs.readFileSync(path.join(fixtures, 'login.json'), 'utf8')).data.user.userdata;
const rows = (JSON.parse(fs.readFileSync(path.join(fixtures, 'tables', 'dungeon.json'), 'utf8')).dailyDungeon || [])
    .filter((r) => r.id === 1);

// Each stage's enemy model is a monster of the sample tables, in turn.
const monsters = (JSON.parse(fs.readFileSync(path.join(fixtures, 'tables', 'monster.json'), 'utf8')).Monster || [])
    .map((m) => m.id).sort((a, b) => a - b);
const boxRows = (JSON.parse(fs.readFileSync(path.join(fixtures, 'tables', 'dungeon.json'), 'utf8')).dailyDungeonRewardGroup || []);
const run = rows.map((r, i) => ({seq: r.seq, type: r.boxRewardGroupId ? 2 : 1, boxValue: r.boxRewardGroupId,
                                 unitValue: monsters.length ? monsters[i % monsters.length] : 0, status: 0}));

const claimed = new Set();  // the stages whose progress reward was claimed
const treasures = [];       // the box cards taken in this run, {id, seq} of their group's rows
// The run's own units as the day began: the second came out of yesterday's run wounded, until a
// revival ("dailyBattle:resurrectionRe", the config's "dailyDungeonResurrectionCost" gems)
// restores it; a revival with nothing wounded is refused (1003).
const RESURRECTION_COST = 50;
let revived = false;
const userUnits = () => [
    {unit: 1001, pos: 1, hp: 1, sp: 0, grade: 1, level: 12, costume: 0},
    {unit: 1002, pos: 6, hp: revived ? 1 : 0.5, sp: 0, grade: 0, level: 5, costume: 0},
];
let swept = false;          // the run was swept today
const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};
const current = () => {
    const s = run.find((st) => st.status === 0);
    return s ? s.seq : 0;
};
const info = () => ({
    id: 1,
    stage: run.map((s) => ({...s})),
    progressReward: [...claimed],
    userUnit: userUnits(),
    treasures: treasures.map((t) => ({...t})),
    endDt: hoursFromNow(20),  // the day's run ends tonight
    sweep: false,
});

function dailyInfo(payload, ctx) {
    if (!keysAre(payload, ['userId']) || payload.userId !== login.userId)
        return refuse(ctx, 'dailyBattle:infoRe', 'the request is not {userId} of the player', 1);
    ctx.report({ev: 'dailyInfo', current: current()});
    return {res: 0, data: {info: info()}};
}

function dailyEnd(payload, ctx) {
    if (!keysAre(payload, ['userId', 'iswin', 'seq', 'units', 'enemy']) || payload.userId !== login.userId ||
        ![0, 1].includes(payload.iswin) || !isInt(payload.seq) || !Array.isArray(payload.units) ||
        !Array.isArray(payload.enemy))
        return refuse(ctx, 'dailyBattle:battleEndRe', 'the request is not {userId, iswin, seq, units, enemy}', 1);
    if (payload.seq !== current()) return refuse(ctx, 'dailyBattle:battleEndRe', `stage ${payload.seq} is not the current one`, 2);
    const won = payload.iswin === 1;
    ctx.report({ev: 'dailyEnd', seq: payload.seq, win: won});
    // A won stage is done; a stage with a box waits for its box to be opened.
    if (won) {
        const s = run.find((st) => st.seq === payload.seq);
        s.status = s.boxValue ? 1 : 2;
    }
    // The day's attendance was shown at the login: the lobby entries after a battle do not pop it
    // again (it would take the way back to the dungeon out of the lobby's queue).
    const lobby = ctx.data.replies.lobby && ctx.data.replies.lobby.data;
    for (const a of (lobby && lobby.attendance) || []) a.popUp = 0;
    return {res: 0, data: {exp: login.exp, items: []}};
}

// A cleared stage's progress reward, once.
function progressReward(payload, ctx) {
    const name = 'dailyBattle:progressRewardRe';
    if (!keysAre(payload, ['userId', 'seq']) || payload.userId !== login.userId || !isInt(payload.seq))
        return refuse(ctx, name, 'the request is not {userId, seq} of the player', 1);
    const s = run.find((st) => st.seq === payload.seq);
    if (!s) return refuse(ctx, name, `no stage ${payload.seq}`, NOT_EXIST);
    if (s.status === 0) return refuse(ctx, name, `stage ${payload.seq} is not cleared`, VALIDATION_FAILED);
    if (claimed.has(s.seq)) return refuse(ctx, name, `stage ${payload.seq}'s reward was claimed`, VALIDATION_FAILED);
    claimed.add(s.seq);
    ctx.report({ev: 'dailyProgressReward', seq: s.seq});
    return {res: 0, data: {reward: [], info: info()}};
}

// A won stage's box: one of its group's cards (slot 1 the first row), once; the stage is then done.
// The sample tables give the cards' reward groups no items, so an item card pays nothing.
function boxReward(payload, ctx) {
    const name = 'dailyBattle:boxRewardRe';
    if (!keysAre(payload, ['seq', 'slot']) || !isInt(payload.seq) || !isInt(payload.slot))
        return refuse(ctx, name, 'the request is not {seq, slot}', 1);
    const s = run.find((st) => st.seq === payload.seq);
    if (!s || !s.boxValue) return refuse(ctx, name, `stage ${payload.seq} has no box`, NOT_EXIST);
    if (s.status !== 1) return refuse(ctx, name, `stage ${payload.seq}'s box is not waiting`, VALIDATION_FAILED);
    const cards = boxRows.filter((r) => r.id === s.boxValue);
    const card = cards[payload.slot - 1];
    if (!card) return refuse(ctx, name, `the box has no card ${payload.slot}`, NOT_EXIST);
    s.status = 2;
    treasures.push({id: card.id, seq: card.seq});
    ctx.report({ev: 'dailyBox', seq: s.seq, card: card.seq});
    return {res: 0, data: {reward: [], info: info()}};
}

// The day's sweep, once every stage is done, once a day.
function sweep(payload, ctx) {
    const name = 'dailyBattle:battleSweep';
    if (!empty(payload)) return refuse(ctx, name, 'the request is not an empty object', 1);
    if (run.some((s) => s.status !== 2)) return refuse(ctx, name, 'the run is not cleared: no sweep', VALIDATION_FAILED);
    if (swept) return refuse(ctx, name, 'swept today already', VALIDATION_FAILED);
    swept = true;
    ctx.report({ev: 'dailySweep'});
    return {res: 0, data: {exp: login.exp, items: [], levelupitem: [], info: info()}};
}

function resurrection(payload, ctx) {
    const name = 'dailyBattle:resurrectionRe';
    if (!keysAre(payload, ['userId']) || payload.userId !== login.userId)
        return refuse(ctx, name, 'the request is not {userId} of the player', 1);
    if (revived) return refuse(ctx, name, 'no unit of the run is wounded', VALIDATION_FAILED);
    if (!account.spend('gem', RESURRECTION_COST)) return account.refuseShort(ctx, name, 'gem', RESURRECTION_COST);
    revived = true;
    ctx.report({ev: 'dailyRevival', cost: RESURRECTION_COST});
    const gem = account.gem();
    return {res: 0, data: {gemFree: gem.freeAmount, gemPaid: gem.paidAmount, units: userUnits()}};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('dungeon.claimed', () => claimed);
world.keep('dungeon.swept', () => swept, (v) => (swept = v));
world.keep('dungeon.revived', () => revived, (v) => (revived = v));

module.exports = {
    replies: {
        'dailyBattle:infoRe': (payload, ctx) => dailyInfo(payload, ctx),
        'dailyBattle:battleEndRe': (payload, ctx) => dailyEnd(payload, ctx),
        'dailyBattle:progressRewardRe': (payload, ctx) => progressReward(payload, ctx),
        'dailyBattle:boxRewardRe': (payload, ctx) => boxReward(payload, ctx),
        'dailyBattle:battleSweep': (payload, ctx) => sweep(payload, ctx),
        'dailyBattle:resurrectionRe': (payload, ctx) => resurrection(payload, ctx),
        // A development reward: the game server grants it to no player's account.
        'test:reward': (payload, ctx) => {
            if (!keysAre(payload, ['userId', 'groupId']) || payload.userId !== login.userId || !isInt(payload.groupId))
                return refuse(ctx, 'test:reward', 'the request is not {userId, groupId} of the player', 1);
            return refuse(ctx, 'test:reward', 'a development reward is granted to no player', VALIDATION_FAILED);
        },
        // The outdoor content list: its rows are the tables'; the reply adds nothing to them.
        'contents:info': (payload, ctx) => (empty(payload) ? {res: 0, data: {}}
            : refuse(ctx, 'contents:info', 'the request is not an empty object', 1)),
    },
};

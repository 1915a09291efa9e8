// Weekly dungeon answers of the game server: "weeklyBattle:info" (the week's record: today is day
// 1, the stages cleared so far with their stars), "weeklyBattle:start" (a stage's start) and
// "weeklyBattle:end" (its end report).
//
// Strict as the server is: a request whose members are missing, out of order or of the wrong type
// is refused with res 1; a start of another day than today, of a stage without a row or of a stage
// that is not the day's next one is refused with res 2; an end report without an accepted start
// of that stage before it is refused with res 2. A start takes one entry ticket 8000101 of the
// lobby's ticket list (the end report's answer lists what is left). A sweep
// ("weeklyBattle:sweep") is of today's stage cleared with three stars (1003 otherwise), a ticket
// each. A star reward ("weeklyBattle:starReward") is of a day and difficulty's steps 0, 1, 2 at
// 5, 10 and 15 stars of its cleared stages (1003 below them, 1048 without a reward row, 1207 once
// taken: the client's "already received"). The
// stages come from fixtures/tables/dungeon.json; the record lives for the servers' run: a won end
// report clears the stage with its stars.
//
// Switches (environment): TOV_WEEKLY_START_REFUSE=CODE answers every start {"res": CODE}.
// Reports: {"ev":"weeklyInfo"}, {"ev":"weeklyStart","stage":ID}, {"ev":"weeklyEnd","stage":ID,
// "win":W,"star":S}, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const account = require('./account');
const { isInt, keysAre, VALIDATION_FAILED, NOT_EXIST, hoursFromNow } = require('./checks');

const fs = require('fs');
const path = require('path');

const fixtures = path.join(__dirname, '..', 'fixtures');
const login = JSON.parse(fs.readFileSync(path.join(fixtures, 'login.json'), 'utf8')).data.user.userdata;
const rows = JSON.parse(fs.readFileSync(path.join(fixtures, 'tables', 'dungeon.json'), 'utf8')).weeklyDungeon || [];

const today = 1;
const cleared = new Map();  // stage id -> stars
let started = null;         // the stage of the accepted start
const rewarded = new Set(); // "day.difficulty.step" of the star rewards taken
const starRows = JSON.parse(fs.readFileSync(path.join(fixtures, 'tables', 'dungeon.json'), 'utf8')).weeklyDungeonStarReward || [];
const STEP_STARS = [5, 10, 15];
const STEP_GROUP = ['rewardGroup5Star', 'rewardGroup10Star', 'rewardGroup15Star'];
const REWARD_RECEIVED = 1207;
const STEP_GOLD = 200;  // the gold a star reward pays
// The entry tickets are the lobby's ticket list's (game/lobby.js), which a charge fills.
const lobby = require('./lobby');
const WEEKLY_TICKET = 8000101;

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};
// The day's next stage of a difficulty: its lowest stage not cleared yet.
const nextOf = (day, difficulty) =>
    rows.filter((r) => r.dayWeek === day && r.difficulty === difficulty && !cleared.has(r.id))
        .sort((a, b) => a.stage - b.stage)[0];
const ticketList = () => [lobby.ticketListRow(WEEKLY_TICKET)];

function info(payload, ctx) {
    if (!keysAre(payload, ['userId']) || payload.userId !== login.userId)
        return refuse(ctx, 'weeklyBattle:info', 'the request is not {userId} of the player', 1);
    ctx.report({ev: 'weeklyInfo'});
    return {res: 0, data: record()};
}

function record() {
    // A day without a cleared stage has no entry (an empty one would read as all cleared).
    const day = [...cleared].map(([id, star]) => ({id, star}));
    const infos = day.length ? {[today]: day} : {};
    // Today is the week's first day: the weekly period ends with its seventh.
    return {weekDay: today, endDt: hoursFromNow(24 * 7 - 2), infos, rewards: rewardsTaken()};
}

// The star rewards taken, by day: {"difficult", "reward" (the step)}.
function rewardsTaken() {
    const out = {};
    for (const key of rewarded) {
        const [day, difficult, reward] = key.split('.').map(Number);
        (out[day] = out[day] || []).push({difficult, reward});
    }
    return out;
}

// The stars of a day and difficulty: the best of each stage cleared.
const starsOf = (day, difficulty) => rows.filter((r) => r.dayWeek === day && r.difficulty === difficulty)
    .reduce((n, r) => n + (cleared.get(r.id) || 0), 0);

function starReward(payload, ctx) {
    const name = 'weeklyBattle:starReward';
    const keys = ['userId', 'dayweek', 'difficulty', 'step'];
    if (!keysAre(payload, keys) || payload.userId !== login.userId || !keys.slice(1).every((k) => isInt(payload[k])))
        return refuse(ctx, name, 'the request is not {userId, dayweek, difficulty, step}', 1);
    const row = starRows.find((r) => r.dayWeek === payload.dayweek && r.difficulty === payload.difficulty);
    if (!row || !(payload.step >= 0 && payload.step < STEP_STARS.length)) return refuse(ctx, name, 'no such star reward', NOT_EXIST);
    const key = `${payload.dayweek}.${payload.difficulty}.${payload.step}`;
    if (rewarded.has(key)) return refuse(ctx, name, `star reward ${key} was taken`, REWARD_RECEIVED);
    const stars = starsOf(payload.dayweek, payload.difficulty);
    if (stars < STEP_STARS[payload.step])
        return refuse(ctx, name, `${stars} stars do not reach step ${payload.step}`, VALIDATION_FAILED);
    rewarded.add(key);
    const items = [{id: 1, itemId: 1, itemType: 1, freeAmount: STEP_GOLD, paidAmount: 0,
                    groupId: row[STEP_GROUP[payload.step]], isHotevent: false}];
    account.earnItems(items);
    ctx.report({ev: 'weeklyStarReward', day: payload.dayweek, difficulty: payload.difficulty, step: payload.step});
    // The week's record comes with it: the screen redraws its stars and rewards from it.
    return {res: 0, data: {...record(), items}};
}

function start(payload, ctx) {
    if (!keysAre(payload, ['userId', 'dayweek', 'difficulty', 'stage']) || payload.userId !== login.userId ||
        ![payload.dayweek, payload.difficulty, payload.stage].every(isInt))
        return refuse(ctx, 'weeklyBattle:start', 'the request is not {userId, dayweek, difficulty, stage}', 1);
    const refuseCode = Number(process.env.TOV_WEEKLY_START_REFUSE || 0);
    if (refuseCode) return refuse(ctx, 'weeklyBattle:start', `refused with ${refuseCode} by the switch`, refuseCode);
    if (payload.dayweek !== today) return refuse(ctx, 'weeklyBattle:start', `day ${payload.dayweek} is not today`, 2);
    const row = rows.find((r) => r.dayWeek === payload.dayweek && r.difficulty === payload.difficulty &&
                                 r.stage === payload.stage);
    if (!row) return refuse(ctx, 'weeklyBattle:start', 'no such stage', 2);
    const next = nextOf(today, row.difficulty);
    if (!next || next.id !== row.id) return refuse(ctx, 'weeklyBattle:start', `stage ${row.id} is not the next one`, 2);
    if (!lobby.takeTickets(WEEKLY_TICKET, 1)) return refuse(ctx, 'weeklyBattle:start', 'no entry ticket', 2);
    started = row.id;
    ctx.report({ev: 'weeklyStart', stage: row.id});
    return {res: 0, data: {}};
}

function end(payload, ctx) {
    if (!keysAre(payload, ['userId', 'iswin', 'dayweek', 'weeklyId', 'star']) || payload.userId !== login.userId ||
        ![0, 1].includes(payload.iswin) || !isInt(payload.dayweek) || !isInt(payload.weeklyId) ||
        !isInt(payload.star) || payload.star < 0 || payload.star > 3)
        return refuse(ctx, 'weeklyBattle:end', 'the request is not {userId, iswin, dayweek, weeklyId, star}', 1);
    if (started === null || payload.weeklyId !== started)
        return refuse(ctx, 'weeklyBattle:end', `stage ${payload.weeklyId} was not started`, 2);
    started = null;
    const won = payload.iswin === 1;
    ctx.report({ev: 'weeklyEnd', stage: payload.weeklyId, win: won, star: payload.star});
    // The day's attendance was shown at the login: the lobby entries after a battle do not pop it
    // again (it would take the way back to the dungeon out of the lobby's queue).
    const lobby = ctx.data.replies.lobby && ctx.data.replies.lobby.data;
    for (const a of (lobby && lobby.attendance) || []) a.popUp = 0;
    if (won) cleared.set(payload.weeklyId, Math.max(payload.star, cleared.get(payload.weeklyId) || 0));
    return ctx.fixtures.expand({res: 0, data: {exp: login.exp, star: payload.star, items: [], tickets: ticketList()}}, {});
}

function sweep(payload, ctx) {
    const name = 'weeklyBattle:sweep';
    const keys = ['userId', 'dayweek', 'difficulty', 'weeklyId', 'stage'];
    if (!keysAre(payload, keys) || payload.userId !== login.userId || !keys.every((k) => isInt(payload[k])))
        return refuse(ctx, name, 'the request is not {userId, dayweek, difficulty, weeklyId, stage}', 1);
    const row = rows.find((r) => r.id === payload.weeklyId && r.dayWeek === payload.dayweek &&
                                 r.difficulty === payload.difficulty && r.stage === payload.stage);
    if (!row) return refuse(ctx, name, 'no such stage', NOT_EXIST);
    if (payload.dayweek !== today) return refuse(ctx, name, `day ${payload.dayweek} is not today`, VALIDATION_FAILED);
    if ((cleared.get(row.id) || 0) < 3) return refuse(ctx, name, `stage ${row.id} is not cleared with three stars`, VALIDATION_FAILED);
    if (!lobby.takeTickets(WEEKLY_TICKET, 1)) return refuse(ctx, name, 'no entry ticket', 2);
    ctx.report({ev: 'weeklySweep', stage: row.id});
    return ctx.fixtures.expand({res: 0, data: {exp: login.exp, items: [], levelupitem: [], tickets: ticketList()}}, {});
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('weekly.cleared', () => cleared);
world.keep('weekly.started', () => started, (v) => (started = v));
world.keep('weekly.rewarded', () => rewarded);

module.exports = {
    replies: {
        'weeklyBattle:info': (payload, ctx) => info(payload, ctx),
        'weeklyBattle:start': (payload, ctx) => start(payload, ctx),
        'weeklyBattle:end': (payload, ctx) => end(payload, ctx),
        'weeklyBattle:sweep': (payload, ctx) => sweep(payload, ctx),
        'weeklyBattle:starReward': (payload, ctx) => starReward(payload, ctx),
    },
};

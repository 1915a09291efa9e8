// Symbol tower answers of the game server: "symbolDungeon:start" (a tower's floor; the answer
// carries the battle's key) and "symbolDungeon:end" (the end report of that battle).
//
// Strict as the server is: a request whose members are missing, out of order or of the wrong type
// is refused with res 1; a start of a floor that has no row, is not the tower's next floor or whose
// story condition the player has not cleared is refused with res 2; an end report whose key is not
// the accepted start's is refused with res 2. The floors come from fixtures/tables/dungeon.json,
// the cleared floors from fixtures/login.json; they live for the servers' run: a won end report
// clears the floor, and a later login of the run gets it in its reply.
//
// Switches (environment): TOV_SYMBOL_START_REFUSE=CODE answers every start {"res": CODE}.
// Reports: {"ev":"symbolStart","type":T,"floor":F,"battleKey":K},
// {"ev":"symbolEnd","type":T,"floor":F,"win":W}, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const { isInt, keysAre } = require('./checks');

const fs = require('fs');
const path = require('path');

const fixtures = path.join(__dirname, '..', 'fixtures');
const loginUser = JSON.parse(fs.readFileSync(path.join(fixtures, 'login.json'), 'utf8')).data.user;
const login = loginUser.userdata;
const rows = JSON.parse(fs.readFileSync(path.join(fixtures, 'tables', 'dungeon.json'), 'utf8')).symbolDungeon || [];

const floors = new Map((loginUser.symbolDungeons || []).map((d) => [d.type, d.floor]));  // type -> last cleared
let nextKey = 5001;
let started = null;  // {key, type, floor}

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};

function start(payload, ctx) {
    if (!keysAre(payload, ['type', 'floor']) || !isInt(payload.type) || !isInt(payload.floor))
        return refuse(ctx, 'symbolDungeon:start', 'the request is not {type, floor}', 1);
    const refuseCode = Number(process.env.TOV_SYMBOL_START_REFUSE || 0);
    if (refuseCode) return refuse(ctx, 'symbolDungeon:start', `refused with ${refuseCode} by the switch`, refuseCode);
    const row = rows.find((r) => r.towerType === payload.type && r.floor === payload.floor);
    if (!row) return refuse(ctx, 'symbolDungeon:start', `tower ${payload.type} has no floor ${payload.floor}`, 2);
    if (payload.floor !== (floors.get(payload.type) || 0) + 1)
        return refuse(ctx, 'symbolDungeon:start', `floor ${payload.floor} is not the tower's next one`, 2);
    const user = ctx.data.replies.login.data.user.userdata;
    if (user.clearStoryPveId < row.openCondition)
        return refuse(ctx, 'symbolDungeon:start', `stage ${row.openCondition} is not cleared`, 2);
    started = {key: nextKey++, type: payload.type, floor: payload.floor};
    ctx.report({ev: 'symbolStart', type: started.type, floor: started.floor, battleKey: started.key});
    return {res: 0, data: {battleKey: started.key}};
}

function end(payload, ctx) {
    if (!keysAre(payload, ['battleKey', 'iswin']) || !isInt(payload.battleKey) || typeof payload.iswin !== 'boolean')
        return refuse(ctx, 'symbolDungeon:end', 'the request is not {battleKey, iswin}', 1);
    if (!started || payload.battleKey !== started.key)
        return refuse(ctx, 'symbolDungeon:end', `no battle of key ${payload.battleKey} was started`, 2);
    const {type, floor} = started;
    started = null;
    ctx.report({ev: 'symbolEnd', type, floor, win: payload.iswin});
    // The day's attendance was shown at the login: the lobby entries after a battle do not pop it
    // again (it would take the way back to the dungeon out of the lobby's queue).
    const lobby = ctx.data.replies.lobby && ctx.data.replies.lobby.data;
    for (const a of (lobby && lobby.attendance) || []) a.popUp = 0;
    if (payload.iswin) {
        floors.set(type, floor);
        ctx.data.replies.login.data.user.symbolDungeons = [...floors].map(([t, f]) => ({type: t, floor: f}));
    }
    return {res: 0, data: {exp: login.exp, items: [], type, floor: floors.get(type) || 0}};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('symbol.floors', () => floors);
world.keep('symbol.nextKey', () => nextKey, (v) => (nextKey = v));
world.keep('symbol.started', () => started, (v) => (started = v));

module.exports = {
    replies: {
        'symbolDungeon:start': (payload, ctx) => start(payload, ctx),
        'symbolDungeon:end': (payload, ctx) => end(payload, ctx),
    },
};

// Infinity tower answers of the game server: "towerBattle:info" (the player's floor) and
// "towerBattle:end" (the end report of a real-time tower battle).
//
// Strict as the server is: a request whose members are missing, out of order or of the wrong
// type is refused with res 1; an end report for another floor than the player's is refused with
// res 2. The floors are the rows of fixtures/tables/dungeon.json "towerDungeon"; the player starts
// on the login's "towerBattleFloor" and a won report moves the player one floor up for the run.
//
// Switches (environment): TOV_TOWER_END_REFUSE=CODE answers every end report {"res": CODE};
// TOV_TOWER_FLOOR=N starts the player on floor N.
// Reports: {"ev":"towerInfo","floor":F}, {"ev":"towerEnd","floor":F,"win":W},
// {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const { keysAre } = require('./checks');

const fs = require('fs');
const path = require('path');

const fixtures = path.join(__dirname, '..', 'fixtures');
const user = JSON.parse(fs.readFileSync(path.join(fixtures, 'login.json'), 'utf8')).data.user;
const login = user.userdata;
const floors = JSON.parse(fs.readFileSync(path.join(fixtures, 'tables', 'dungeon.json'), 'utf8')).towerDungeon || [];

// TOV_TOWER_FLOOR=N starts the player on floor N (1: a player new to the tower).
const progress = {floor: Number(process.env.TOV_TOWER_FLOOR || 0) || user.towerBattleFloor || 1};

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};

function towerInfo(payload, ctx) {
    if (!keysAre(payload, ['userId']) || payload.userId !== login.userId)
        return refuse(ctx, 'towerBattle:info', 'the request is not {userId} of the player', 1);
    ctx.report({ev: 'towerInfo', floor: progress.floor});
    return {res: 0, data: {floor: progress.floor, lastskillindex: 1, friendRanks: []}};
}

function towerEnd(payload, ctx) {
    if (!keysAre(payload, ['userId', 'floor', 'iswin']) || payload.userId !== login.userId ||
        !Number.isInteger(payload.floor) || ![0, 1].includes(payload.iswin))
        return refuse(ctx, 'towerBattle:end', 'the request is not {userId, floor, iswin}', 1);
    const row = floors.find((r) => r.id === payload.floor);
    if (!row || payload.floor !== progress.floor)
        return refuse(ctx, 'towerBattle:end', `floor ${payload.floor} is not the player's (${progress.floor})`, 2);
    const refuseCode = Number(process.env.TOV_TOWER_END_REFUSE || 0);
    if (refuseCode) return refuse(ctx, 'towerBattle:end', 'refused by TOV_TOWER_END_REFUSE', refuseCode);
    const won = payload.iswin === 1;
    ctx.report({ev: 'towerEnd', floor: payload.floor, win: won});
    if (won) progress.floor += 1;
    return {res: 0, data: {exp: login.exp + (won ? row.rewardExp : 0), floor: progress.floor, items: []}};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('tower.progress', () => progress);

module.exports = {
    replies: {
        'towerBattle:info': (payload, ctx) => towerInfo(payload, ctx),
        'towerBattle:end': (payload, ctx) => towerEnd(payload, ctx),
    },
};

// End reports of the real-time battles other than the tower's: "colosseum:endRe" (colosseum
// attack), "mayhemArena:battleEnd" (mayhem arena), "worldRaid:end" (world raid) and
// "guildRaid:end" (guild raid).
//
// Strict as the server is: a request whose members are missing, out of order or of the wrong
// type is refused with res 1. The colosseum's won report adds 20 arena points, a lost one takes
// 10 off; the mayhem's likewise; the world raid's report must name the battle key of a started,
// unended battle (res 2 otherwise) and keeps the best damage of the run; the guild raid
// keeps its best damage, takes one attack off the stage and records the units used.
//
// Switches (environment): TOV_RT_END_REFUSE=CODE answers every one of these reports {"res": CODE}.
// Reports: {"ev":"rtEnd","name":N,"win":W} (the raids: "damage":D instead of "win"),
// {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const { isInt, keysAre } = require('./checks');

const fs = require('fs');
const path = require('path');

const worldRaid = require('./worldraid');

const fixtures = path.join(__dirname, '..', 'fixtures');
const login = JSON.parse(fs.readFileSync(path.join(fixtures, 'login.json'), 'utf8')).data.user.userdata;

const state = {arenaPoint: login.arenaPoint || 1000, mayhemPoint: 1000, bestDamage: 0, guildBestDamage: 0,
               guildLeftAttack: 3};

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};
const refusedBySwitch = (ctx, name) => {
    const code = Number(process.env.TOV_RT_END_REFUSE || 0);
    return code ? refuse(ctx, name, 'refused by TOV_RT_END_REFUSE', code) : null;
};

function colosseumEnd(payload, ctx) {
    const name = 'colosseum:endRe';
    if (!keysAre(payload, ['iswin', 'id', 'type']) || ![0, 1].includes(payload.iswin) || !isInt(payload.id) ||
        !isInt(payload.type))
        return refuse(ctx, name, 'the request is not {iswin, id, type}', 1);
    const refused = refusedBySwitch(ctx, name);
    if (refused) return refused;
    const before = state.arenaPoint;
    state.arenaPoint += payload.iswin ? 20 : -10;
    ctx.report({ev: 'rtEnd', name, win: payload.iswin === 1});
    return {res: 0, data: {exp: login.exp, items: [], point: [before, state.arenaPoint], info: {ranking: 10, rankRate: 5, tier: 1}}};
}

function mayhemEnd(payload, ctx) {
    const name = 'mayhemArena:battleEnd';
    if (!keysAre(payload, ['iswin']) || ![0, 1].includes(payload.iswin))
        return refuse(ctx, name, 'the request is not {iswin}', 1);
    const refused = refusedBySwitch(ctx, name);
    if (refused) return refused;
    const before = state.mayhemPoint;
    state.mayhemPoint += payload.iswin ? 20 : -10;
    ctx.report({ev: 'rtEnd', name, win: payload.iswin === 1});
    return {res: 0, data: {exp: login.exp, items: [], point: [before, state.mayhemPoint]}};
}

function worldRaidEnd(payload, ctx) {
    const name = 'worldRaid:end';
    if (!keysAre(payload, ['battleKey', 'damage']) || !isInt(payload.battleKey) || !isInt(payload.damage) ||
        payload.damage < 0)
        return refuse(ctx, name, 'the request is not {battleKey, damage}', 1);
    const refused = refusedBySwitch(ctx, name);
    if (refused) return refused;
    if (!worldRaid.endBattle(payload.battleKey, payload.damage))
        return refuse(ctx, name, 'the battle key names no started battle', 2);
    state.bestDamage = Math.max(state.bestDamage, payload.damage);
    ctx.report({ev: 'rtEnd', name, damage: payload.damage});
    return {res: 0, data: {tickets: [], damage: payload.damage, bestDamage: state.bestDamage, hpStep: 0,
                           bestHpStep: 0, rewards: []}};
}

function guildRaidEnd(payload, ctx) {
    const name = 'guildRaid:end';
    if (!keysAre(payload, ['stageId', 'damage', 'battleKey', 'units']) || !isInt(payload.stageId) ||
        !isInt(payload.damage) || payload.damage < 0 || !isInt(payload.battleKey) || !Array.isArray(payload.units) ||
        payload.units.length === 0 || !payload.units.every(isInt))
        return refuse(ctx, name, 'the request is not {stageId, damage, battleKey, units}', 1);
    const refused = refusedBySwitch(ctx, name);
    if (refused) return refused;
    state.guildBestDamage = Math.max(state.guildBestDamage, payload.damage);
    state.guildLeftAttack = Math.max(0, state.guildLeftAttack - 1);
    ctx.report({ev: 'rtEnd', name, damage: payload.damage, units: payload.units.length});
    return {res: 0, data: {units: payload.units, guildMyPoint: payload.damage, guildTotalPoint: payload.damage,
                           season: 1, stageId: payload.stageId, damage: payload.damage,
                           bestDamage: state.guildBestDamage,
                           data: {stageId: payload.stageId, monsterId: 0, leftAttack: state.guildLeftAttack, open: 0},
                           rewards: []}};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('rtends.state', () => state);

module.exports = {
    replies: {
        'colosseum:endRe': (payload, ctx) => colosseumEnd(payload, ctx),
        'mayhemArena:battleEnd': (payload, ctx) => mayhemEnd(payload, ctx),
        'worldRaid:end': (payload, ctx) => worldRaidEnd(payload, ctx),
        'guildRaid:end': (payload, ctx) => guildRaidEnd(payload, ctx),
    },
};

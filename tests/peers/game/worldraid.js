// World raid answers of the game server: the raid info ("worldRaid:info": the day phase of stage 1,
// boss level 1, one day ticket), the day and night rankings ("worldRaid:ranking", pages 1 to 5 of
// ten raiders: the day's 14 and the night's 13 raiders of the world, each with a guild of the world
// or none and its deck, and the player's own entry on a side it has fought, ranked below them),
// last week's result ("worldRaid:reward", once, while it is pending: pending on a new world; the
// participation's gold and the day rank's gems) and the battle start
// ("worldRaid:start", only while the phase is open and after the info was asked for; its battle
// key is the one the end report must name). The first info after a battle on the open side is
// followed by the kill notice ("worldRaid:killNfy": the raiders who slew the boss, ranked).
// Strict as the server is: a malformed request is refused with res 1; a start outside an open
// phase, or a reward with none pending, with res 2.
// Switches (environment): TOV_WORLDRAID_INFO_REFUSE=CODE answers every info request {"res": CODE};
// TOV_WORLDRAID_REMAIN=SECONDS sets the phase's time left (default 3600).
// The lobby reply carries the phase ("worldRaid": {stageId, state, remainSec}), as the info does:
// the lobby's raid button and its countdown read it before any info was asked for.
// Reports: {"ev":"worldRaidInfo","n":<requests so far>} for every info request.
'use strict';

const world = require('../world');

const { isInt, keysAre, me } = require('./checks');

const fs = require('fs');
const path = require('path');

const worldContent = require('../world_other');
const account = require('./account');
const deck = require('./deck');
const guild = require('./guild');
const lobby = require('./lobby');

const login = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'login.json'), 'utf8')).data.user;


let infoRequests = 0;
let infoGiven = false;
// Last week's settlement waits for the player who raided then (every new account of the world).
let rewardPending = true;
let battleKey = 7000;
// The battles started and not yet ended; an end must name one of them.
const openBattles = new Set();

const raid = (stageId) => ({stageId, year: 2026, weekNum: 52, weekDay: 1, bossLevel: 1, hpStep: 2});
// The raiders of each side (1 day, 2 night) and the rows of a ranking page.
const RAIDERS = {1: 14, 2: 13};
const RANK_PAGE = 10;
const RAIDER_NAMES = {1: 'Dawnblade', 2: 'Nightwatch'};
const raiderDeck = (rank) => ({skillSymbolId: 1000001,
    units: [1001, 1002, 1003].slice(0, 1 + (rank % 3)).map((unit, i) => ({pos: 1 + i * 2, unit, grade: rank % 2, level: 30 - rank, equip: []}))});
function ranker(side, ranking) {
    // Every third raider stands in no guild; the others in two guilds of the world.
    const g = ranking % 3 === 0 ? null : guild.guildHeader(worldContent.guildId(ranking % 3 === 1 ? 302 : 304));
    const userId = 900000 + side * 1000 + ranking;
    return {userId, hpStep: 40 - ranking * 2, ranking, deck: raiderDeck(ranking),
        user: {userId, name: `${RAIDER_NAMES[side]}${ranking}`, level: 30 - ranking, guildId: g ? g.id : 0,
            guildName: g ? g.name : '', guildmarkIcon: g ? g.markIcon : 0, guildmarkBackground: g ? g.markBackground : 0}};
}
// The boss's slayers of a side as the kill notice lists them: the side's first three raiders.
const killers = (side) => [1, 2, 3].map((r) => {
    const x = ranker(side, r);
    return {stageId: side, hpStep: x.hpStep, ranking: r, user: x.user};
});
let killNoticeSent = false;
// The sides the player has fought on (a world raid ended there), with its best damage.
const fought = {};
// The player's own entry on a side it has fought: its raid deck at its units' levels, ranked
// below the raiders (it has taken no bar off the boss).
function ownEntry(side) {
    if (!fought[side]) return null;
    const u = login.userdata;
    const raid = deck.deckOf(150, 1);
    const unitRow = (id) => (login.userUnits || []).find((x) => x.unitId === id) || {level: 1, grade: 0};
    const units = raid ? raid.units.map((x) => ({pos: x.pos, unit: x.unit, grade: unitRow(x.unit).grade,
        level: unitRow(x.unit).level, equip: []})) : [];
    return {userId: me, hpStep: 0, ranking: RAIDERS[side] + 1, deck: {skillSymbolId: raid ? raid.skillSymbolId : 0, units},
        user: {userId: me, name: u.name, level: u.level || 1, guildId: 0, guildName: '', guildmarkIcon: 0, guildmarkBackground: 0}};
}

// The phase now: the day raid of stage 1, open.
const phase = () => ({stageId: 1, state: 0, remainSec: Number(process.env.TOV_WORLDRAID_REMAIN || 3600)});

function refuse(ctx, name, why, res) {
    ctx.report({ev: 'refused', name, why});
    return {res};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('worldraid.infoRequests', () => infoRequests, (v) => (infoRequests = v));
world.keep('worldraid.infoGiven', () => infoGiven, (v) => (infoGiven = v));
world.keep('worldraid.rewardPending', () => rewardPending, (v) => (rewardPending = v));
world.keep('worldraid.battleKey', () => battleKey, (v) => (battleKey = v));
world.keep('worldraid.openBattles', () => openBattles);
world.keep('worldraid.fought', () => fought);

module.exports = {
    amendLobby(body) {
        if (body.data) body.data.worldRaid = phase();
    },
    // The world raid's end report (rtends.js) closes the battle it names: false when no such
    // battle was started or it has already ended. The phase's side counts as fought.
    endBattle(key, damage) {
        if (!openBattles.delete(key)) return false;
        const side = phase().stageId;
        fought[side] = {damage: Math.max(damage || 0, fought[side] ? fought[side].damage : 0)};
        return true;
    },
    replies: {
        'worldRaid:info': (payload, ctx) => {
            infoRequests += 1;
            ctx.report({ev: 'worldRaidInfo', n: infoRequests});
            if (!keysAre(payload, [])) return refuse(ctx, 'worldRaid:info', 'the request is not an empty object', 1);
            const refuseCode = Number(process.env.TOV_WORLDRAID_INFO_REFUSE || 0);
            if (refuseCode !== 0) return {res: refuseCode};
            infoGiven = true;
            const reply = ctx.fixtures.expand({
                res: 0,
                data: {
                    season: {year: 2026, weekNum: 52, weekDay: 1},
                    state: phase(),
                    raids: [raid(1), raid(2)],
                    current: [],
                    prev: {stageId: 1, hpStep: 0, damage: 0, ranking: 0, reward: rewardPending ? 0 : 1,
                           attackCount: 0, useUnits: ''},
                    bestDamage: {stageId: 1, bossLevel: 1, hpStep: 0, damage: 0},
                    leftSec: 86400,
                    // The phases' tickets as the lobby's list holds them (bought there).
                    tickets: [8000108, 8000109].map((id) => lobby.ticketListRow(id)).filter((t) => t),
                },
            }, {});
            // The first info after the player's battle on the open side: the raiders who took the
            // boss's last bars meanwhile are announced to every raider (once a run of the servers).
            const side = phase().stageId;
            if (fought[side] && !killNoticeSent) {
                killNoticeSent = true;
                reply.$then = [{event: 'worldRaid:killNfy', after: 0, body: {res: 0, data: killers(side)}}];
            }
            return reply;
        },
        'worldRaid:ranking': (payload, ctx) => {
            if (!keysAre(payload, ['day', 'page']) || !isInt(payload.day) || !isInt(payload.page))
                return refuse(ctx, 'worldRaid:ranking', 'the request is not {day, page}', 1);
            if (payload.day !== 1 && payload.day !== 2) return refuse(ctx, 'worldRaid:ranking', 'no such side', 1);
            if (payload.page < 1 || payload.page > 5) return refuse(ctx, 'worldRaid:ranking', 'no such page', 1);
            const rankers = [];
            for (let r = (payload.page - 1) * RANK_PAGE + 1; r <= Math.min(RAIDERS[payload.day], payload.page * RANK_PAGE); r++)
                rankers.push(ranker(payload.day, r));
            const mine = ownEntry(payload.day);
            ctx.report({ev: 'worldRaidRanking', day: payload.day, page: payload.page, rows: rankers.length, mine: !!mine});
            return {res: 0, data: Object.assign(mine ? {myRanking: mine} : {}, {rankers})};
        },
        'worldRaid:reward': (payload, ctx) => {
            if (!keysAre(payload, [])) return refuse(ctx, 'worldRaid:reward', 'the request is not an empty object', 1);
            if (!rewardPending) return refuse(ctx, 'worldRaid:reward', 'no reward pending', 2);
            rewardPending = false;
            const gold = (n) => ({id: 0, itemId: 1, itemType: 1, freeAmount: n, paidAmount: 0, groupId: 0, isHotevent: false});
            const gems = (n) => ({id: 0, itemId: 2, itemType: 1, freeAmount: n, paidAmount: 0, groupId: 0, isHotevent: false});
            // The boss was slain: the participation's gold, and the player's day rank's gems.
            const rewards = [gold(300)], rankRewards = [gems(20)];
            account.earnItems(rewards.concat(rankRewards));
            return {res: 0, data: {participated: 1, kill: 1, rewards, rankings: [{stageId: 1, ranking: 15, rewards: rankRewards}]}};
        },
        'worldRaid:start': (payload, ctx) => {
            if (!keysAre(payload, [])) return refuse(ctx, 'worldRaid:start', 'the request is not an empty object', 1);
            if (!infoGiven) return refuse(ctx, 'worldRaid:start', 'the phase was never asked for', 2);
            battleKey += 1;
            openBattles.add(battleKey);
            ctx.report({ev: 'worldRaidStart', battleKey});
            return {res: 0, data: {raid: raid(1), battleKey}};
        },
    },
};

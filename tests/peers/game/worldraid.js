// World raid answers of the game server: the raid info ("worldRaid:info": the day phase of stage 1,
// boss level 1, one day ticket), the day and night rankings ("worldRaid:ranking", pages 1 to 5),
// last week's result ("worldRaid:reward", once, while it is pending) and the battle start
// ("worldRaid:start", only while the phase is open and after the info was asked for; its battle
// key is the one the end report must name).
// Strict as the server is: a malformed request is refused with res 1; a start outside an open
// phase, or a reward with none pending, with res 2.
// Switches (environment): TOV_WORLDRAID_INFO_REFUSE=CODE answers every info request {"res": CODE};
// TOV_WORLDRAID_REMAIN=SECONDS sets the phase's time left (default 3600).
// The lobby reply carries the phase ("worldRaid": {stageId, state, remainSec}), as the info does:
// the lobby's raid button and its countdown read it before any info was asked for.
// Reports: {"ev":"worldRaidInfo","n":<requests so far>} for every info request.
'use strict';

const world = require('../world');

const { isInt, keysAre } = require('./checks');


let infoRequests = 0;
let infoGiven = false;
let rewardPending = false;
let battleKey = 7000;
// The battles started and not yet ended; an end must name one of them.
const openBattles = new Set();

const raid = (stageId) => ({stageId, year: 2026, weekNum: 52, weekDay: 1, bossLevel: 1, hpStep: 2});
const ranker = (ranking) => ({
    userId: 100 + ranking,
    hpStep: 10 - ranking,
    ranking,
    deck: {skillSymbolId: 1000001, units: []},
    user: {userId: 100 + ranking, name: 'Raider' + ranking, level: 10},
});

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

module.exports = {
    amendLobby(body) {
        if (body.data) body.data.worldRaid = phase();
    },
    // The world raid's end report (rtends.js) closes the battle it names: false when no such
    // battle was started or it has already ended.
    endBattle: (key) => openBattles.delete(key),
    replies: {
        'worldRaid:info': (payload, ctx) => {
            infoRequests += 1;
            ctx.report({ev: 'worldRaidInfo', n: infoRequests});
            if (!keysAre(payload, [])) return refuse(ctx, 'worldRaid:info', 'the request is not an empty object', 1);
            const refuseCode = Number(process.env.TOV_WORLDRAID_INFO_REFUSE || 0);
            if (refuseCode !== 0) return {res: refuseCode};
            infoGiven = true;
            return ctx.fixtures.expand({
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
                    tickets: [{id: 11, ticketId: 8000108, amount: 1, buyCount: 0, resetTime: '$NOW+1h'}],
                },
            }, {});
        },
        'worldRaid:ranking': (payload, ctx) => {
            if (!keysAre(payload, ['day', 'page']) || !isInt(payload.day) || !isInt(payload.page))
                return refuse(ctx, 'worldRaid:ranking', 'the request is not {day, page}', 1);
            if (payload.day !== 1 && payload.day !== 2) return refuse(ctx, 'worldRaid:ranking', 'no such side', 1);
            if (payload.page < 1 || payload.page > 5) return refuse(ctx, 'worldRaid:ranking', 'no such page', 1);
            const rankers = payload.page === 1 ? [ranker(1), ranker(2), ranker(3)] : [];
            return {res: 0, data: {myRanking: ranker(4), rankers}};
        },
        'worldRaid:reward': (payload, ctx) => {
            if (!keysAre(payload, [])) return refuse(ctx, 'worldRaid:reward', 'the request is not an empty object', 1);
            if (!rewardPending) return refuse(ctx, 'worldRaid:reward', 'no reward pending', 2);
            rewardPending = false;
            return {res: 0, data: {participated: 1, kill: 1, rewards: [], rankings: []}};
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

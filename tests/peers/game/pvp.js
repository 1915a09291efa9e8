// Real-time PvP answers of the game server: the join ("dual:join"), the ready report
// ("dual:battleready") and the cancel ("dual:cancel"), with the pushes that follow them.
//
// TOV_PVP_SCENARIO picks what the opponent does:
//   match    (default) the join is matched at once ("dual:match" with the player and an opponent)
//            and the ready report is followed by the first battle message;
//   cancel   matched, but the opponent leaves after the ready report ("dual:battleresult" with
//            reason -1);
//   timeout  matched, and after the ready report nothing comes: the client's watchdog cancels;
//   result   matched, and after the ready report the server ends the battle at once
//            ("dual:battleresult", the player the winner): the default for the fair arena
//            (join mode 80) and the friendly room (160), whose battles this server does not play;
//            each entry carries the mode's sub-result.
// TOV_PVP_USER_ID is the player's user id (the own side of the match; default the login's).
//
// Strict as the server is: a join whose members are not exactly {mode: int, force: bool}, or a
// ready report or cancel that carries anything, is refused with res 1; a ready report or a cancel
// without a match is refused with res 2. Each answer is reported as {"ev":"pvp","step":...}.
'use strict';

const fs = require('fs');
const path = require('path');

// The player of the local servers' login when TOV_PVP_USER_ID is not set.
const loginUser = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'login.json'), 'utf8')).data.user.userdata.userId || 0;
const userId = () => Number(process.env.TOV_PVP_USER_ID || loginUser);

const keysAre = (o, keys) => {
    const k = Object.keys(o || {});
    return k.length === keys.length && k.every((name, i) => name === keys[i]);
};
const empty = (p) => p === undefined || p === null || keysAre(p, []);

let matchedMode = 0;
let matchedOpponent = 0;  // the opponent's user id; 0: the join's own "Rival"

function player(userId, name) {
    return {userId, name, point: 1000, exp: 0, level: 10, userType: 0};
}

function join(payload, ctx) {
    if (!payload || !keysAre(payload, ['mode', 'force']) || !Number.isInteger(payload.mode) ||
        typeof payload.force !== 'boolean')
        return {res: 1, data: {}};
    const me = userId();
    matchedMode = payload.mode;
    matchedOpponent = 0;
    ctx.report({ev: 'pvp', step: 'join', mode: payload.mode});
    return {
        res: 0,
        data: {wait: 30},
        $then: [{
            event: 'dual:match',
            after: 30,
            body: {res: 0, data: {mode: payload.mode, players: [player(me, 'Me'), player(me + 1, 'Rival')]}},
        }],
    };
}

// A player's entry with the sub-result of the matched mode: the fair arena's ("fair": scores,
// points and the ladder after the battle) or the friendly room's ("custom": the battle scores).
function modeResult(entry, won) {
    if (matchedMode === 80)
        entry.fair = {score: [3, won ? 4 : 2], point: [1000, won ? 1020 : 990, 0], rewards: [], tierRewards: [],
            info: {winStack: won ? 1 : 0, ranking: 50, rankRate: 10, tier: 3}};
    else if (matchedMode === 160)
        entry.custom = {battleScore: won ? [1, 0] : [0, 1], rewards: []};
    return entry;
}

function ready(payload, ctx) {
    if (!empty(payload)) return {res: 1, data: {}};
    if (!matchedMode) return {res: 2, data: {}};
    const scenario = process.env.TOV_PVP_SCENARIO || (matchedMode === 80 || matchedMode === 160 ? 'result' : 'match');
    ctx.report({ev: 'pvp', step: 'ready', scenario});
    const then = [];
    if (scenario === 'match')
        then.push({event: 'dual:battlemessage', after: 30, body: {res: 0, data: {battleResult: {Type: 0}}}});
    else if (scenario === 'result') {
        const me = userId();
        then.push({event: 'dual:battleresult', after: 300, body: {res: 0, data: {playersResult: [
            modeResult({userId: me, userType: 0, winType: 1}, true),
            modeResult({userId: matchedOpponent || me + 1, userType: 0, winType: 0}, false)]}}});
    } else if (scenario === 'cancel')
        then.push({event: 'dual:battleresult', after: 30, body: {res: 0, data: {reason: -1}}});
    return {res: 0, data: {}, $then: then};
}

function cancel(payload, ctx) {
    if (!empty(payload)) return {res: 1, data: {}};
    if (!matchedMode) return {res: 2, data: {}};
    matchedMode = 0;
    ctx.report({ev: 'pvp', step: 'cancel'});
    return {res: 0, data: {}};
}

module.exports = {
    // A match made by another feature (the friendly room's invitation): its battle is played here.
    matched(mode, opponent) {
        matchedMode = mode;
        matchedOpponent = opponent || 0;
    },
    replies: {
        'dual:join': join,
        'dual:battleready': ready,
        'dual:cancel': cancel,
    },
};

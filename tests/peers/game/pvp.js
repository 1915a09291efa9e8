// Real-time PvP answers of the game server: the join ("dual:join"), the ready report
// ("dual:battleready") and the cancel ("dual:cancel"), with the pushes that follow them, and the
// match's own requests (start, pause, surrender, finish, chat: res 2 without a match).
//
// TOV_PVP_SCENARIO picks what the opponent does:
//   match    (default) the join is matched at once ("dual:match" with the player and an opponent)
//            and the ready report is followed by the first battle message;
//   cancel   matched, but the opponent leaves after the ready report ("dual:battleresult" with
//            reason -1);
//   timeout  matched, and after the ready report nothing comes: the client's watchdog cancels;
//   result   matched, and after the ready report the server ends the battle at once
//            ("dual:battleresult", the player the winner): the default for the fair arena
//            (join mode 80) and the friendly room (160) when the rules program is not at hand;
//            each entry carries the mode's sub-result.
//   relay    (the default of the server-played turn arenas, the fair (80), premium (90) and
//            no-spell (140) arenas and the friendly room (160), when TOV_PVP_RULES names the
//            rules program, tests/peers/rules/pvp_rules_peer.cpp) the match carries both decks,
//            the ready report is followed by the battle's start message, each
//            "dual:battlemessage" of the client is answered with the rules' reply and followed by
//            the opponent's moves (the rules' AI), the player's turns the client leaves unplayed
//            end at their time-over (TOV_PVP_TURN_MS), and "dual:battleresult" comes once the
//            rules have ended the battle, with the mode's sub-result.
// TOV_PVP_USER_ID is the player's user id (the own side of the match; default the login's).
//
// Strict as the server is: a join whose members are not exactly {mode: int, force: bool}, or a
// ready report or cancel that carries anything, is refused with res 1; a ready report or a cancel
// without a match is refused with res 2. In a relayed battle a battle message that is not exactly
// {battleData: object} is refused with res 1, one after the result with res 2, and a fault of the
// rules program answers res 3. Each answer is reported as {"ev":"pvp","step":...}.
'use strict';

const fs = require('fs');
const path = require('path');
const childProcess = require('child_process');
const {hoursFromNow} = require('./checks');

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
    relayEnd();
    ctx.report({ev: 'pvp', step: 'join', mode: payload.mode});
    const players = [player(me, 'Me'), player(me + 1, 'Rival')];
    if (relayed()) for (const p of players) p.userDeck = relayDeck();
    relay.players = players;
    return {
        res: 0,
        data: {wait: 30},
        $then: [{
            event: 'dual:match',
            after: 30,
            body: {res: 0, data: {mode: payload.mode, players}},
        }],
    };
}

// A player's entry with the sub-result of the matched mode: the fair arena's ("fair": scores,
// points and the ladder after the battle), the premium and no-spell arenas' ("premium",
// "nospell": scores, points and the arena data after the battle) or the friendly room's
// ("custom": the battle scores).
function modeResult(entry, won) {
    const arenaInfo = () => ({point: won ? 1020 : 990, win: won ? 11 : 10, lose: won ? 4 : 5, dailyWin: won ? 1 : 0,
        dailyScore: won ? 1 : 0, dailyReward: 0, ranking: 50, rankRate: 10, tier: 3, winStack: won ? 1 : 0,
        updateTime: hoursFromNow(0)});
    if (matchedMode === 80)
        entry.fair = {score: [3, won ? 4 : 2], point: [1000, won ? 1020 : 990, 0], rewards: [], tierRewards: [],
            info: {winStack: won ? 1 : 0, ranking: 50, rankRate: 10, tier: 3}};
    else if (matchedMode === 90)
        entry.premium = {score: [3, won ? 4 : 2], point: [1000, won ? 1020 : 990, 0], rewards: [], tierRewards: [],
            info: arenaInfo()};
    else if (matchedMode === 140)
        entry.nospell = {score: [3, won ? 4 : 2], point: [1000, won ? 1020 : 990, 0], rewards: [], info: arenaInfo()};
    else if (matchedMode === 160)
        entry.custom = {battleScore: won ? [1, 0] : [0, 1], rewards: []};
    return entry;
}

function ready(payload, ctx) {
    if (!empty(payload)) return {res: 1, data: {}};
    if (!matchedMode) return {res: 2, data: {}};
    const scenario = process.env.TOV_PVP_SCENARIO ||
        (relayed() ? 'relay' : matchedMode === 80 || matchedMode === 160 ? 'result' : 'match');
    ctx.report({ev: 'pvp', step: 'ready', scenario});
    const then = [];
    if (scenario === 'relay') {
        // Without the rules program (or a fault of it) there is no battle to start.
        const started = relayed() ? relayStart(ctx) : null;
        if (!started) return {res: 3, data: {}};
        then.push(...started);
    } else if (scenario === 'match')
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
    relayEnd();
    ctx.report({ev: 'pvp', step: 'cancel'});
    return {res: 0, data: {}};
}

// ---- the relayed battle ------------------------------------------------------------------------
// The rules program answers one JSON line per request line and keeps no state between runs: each
// request replays the battle's requests so far (the same seed gives the same battle), and the
// last line answers the newest one. The player's turns the client leaves unplayed are ended by
// the server at their time-over (TOV_PVP_TURN_MS, default 1500 here); those time-overs are
// worked out ahead with their pushes, and one counts as played once its push has gone out: a
// client message drops the ones still ahead (their pushes become empty status pushes) and the
// battle goes on from the message.

const relay = {players: null, lines: [], ended: false, gen: 0};
const rivalOf = () => matchedOpponent || userId() + 1;
const relaySeed = 7;
const turnMs = () => Number(process.env.TOV_PVP_TURN_MS || 1500);

// The server-played turn arenas (join or room mode to the rules' deck mode): the fair arena,
// the premium arena, the no-spell arena and the friendly room, whose room mode the rules know as
// the relation arena's 22. Their battles are played here only with the rules program at hand.
const rulesModes = {80: 80, 90: 90, 140: 140, 160: 22};

function relayed() {
    const program = process.env.TOV_PVP_RULES;
    const scenario = process.env.TOV_PVP_SCENARIO;
    return matchedMode in rulesModes && !!program && fs.existsSync(program) && (!scenario || scenario === 'relay');
}

// Each side's deck of a relayed battle; the no-spell rules drop the spell card themselves.
function relayDeck() {
    const unit = (pos, id) => ({pos, unit: id, grade: 1, level: 1, equip: []});
    return {skillSymbolId: 1000001, units: [unit(1, 1001), unit(6, 1002)], skills: [{pos: 1, skill: 200501, grade: 0, level: 1}]};
}

function relayEnd() {
    relay.lines = [];
    relay.ended = false;
    relay.gen++;
}

// The answer to `line` after `before` (request lines), or null when the program fails or refuses it.
function relayRun(before, line, ctx) {
    const lines = before.concat([line]);
    const run = childProcess.spawnSync(process.env.TOV_PVP_RULES, [path.join(__dirname, '..', 'fixtures', 'tables')], {
        input: lines.map((l) => JSON.stringify(l)).join('\n') + '\n',
        encoding: 'utf8',
        stdio: ['pipe', 'pipe', 'ignore'],
        maxBuffer: 64 * 1024 * 1024,
    });
    const out = (run.stdout || '').split('\n').filter((l) => l.length > 0);
    let answer = null;
    try {
        answer = out.length === lines.length ? JSON.parse(out[out.length - 1]) : null;
    } catch (e) {
        answer = null;
    }
    if (!answer || answer.error || !Array.isArray(answer.messages) || answer.messages.length === 0) {
        ctx.report({ev: 'pvp', step: 'relay:fault', status: run.status, error: answer && answer.error});
        return null;
    }
    return answer;
}

const played = () => relay.lines.filter((l) => l.played).map((l) => l.line);

// The result pushed once the rules have ended the battle: the winner's side wins.
function relayResult(end) {
    const me = userId();
    const won = end.winner === me;
    return {res: 0, data: {playersResult: [
        modeResult({userId: me, userType: 0, winType: won ? 1 : 0}, won),
        modeResult({userId: rivalOf(), userType: 0, winType: won ? 0 : 1}, !won)]}};
}

// A push of the battle's timeline: sent as it is while its generation is current (a time-over's
// first push marks the time-over played), and as an empty status push once a client message has
// dropped it.
function timed(gen, after, event, body, entry, ctx, report) {
    return {
        after,
        get event() { return gen === relay.gen ? event : 'dual:battlestatus'; },
        get body() {
            if (gen !== relay.gen) return {res: 0, data: {}};
            if (entry) entry.played = true;
            if (report) ctx.report(report);
            if (event === 'dual:battleresult') relay.ended = true;
            return body;
        },
    };
}

// The pushes after a reply: the messages after the first (the opponent's moves), then while the
// player is to move, a time-over after each turn time with the opponent's moves that follow,
// until the rules end the battle; the result last.
function relayTimeline(answer, from, ctx) {
    const gen = ++relay.gen;
    const me = userId();
    const then = [];
    let at = 0;
    const push = (messages, start, entry, report) => messages.slice(start).forEach((m, i) => {
        at += 30;
        then.push(timed(gen, at, 'dual:battlemessage', {res: 0, data: {battleResult: m}}, i === 0 ? entry : null, ctx,
            i === 0 ? report : null));
    });
    push(answer.messages, from, null, null);
    let last = answer;
    for (let turns = 0; !last.end && last.turn === me && turns < 100; ++turns) {
        const line = {timeover: me};
        const next = relayRun(relay.lines.map((l) => l.line), line, ctx);
        if (!next) break;
        const entry = {line, played: false};
        relay.lines.push(entry);
        at += turnMs();
        push(next.messages, 0, entry, {ev: 'pvp', step: 'relay:timeover', pushed: next.messages.length - 1,
            end: !!next.end});
        last = next;
    }
    if (last.end) then.push(timed(gen, at + 60, 'dual:battleresult', relayResult(last.end), null, ctx,
        {ev: 'pvp', step: 'relay:result', winner: last.end.winner}));
    return then;
}

// The spell cards the start message deals (the card list of its last action's state).
function spellCards(start) {
    const actions = (start && start.action) || [];
    const last = actions.length ? actions[actions.length - 1] : null;
    return last && last.fd && Array.isArray(last.fd.cl) ? last.fd.cl.length : 0;
}

// The ready report starts the battle: the player moves first, the rival is the rules' AI.
function relayStart(ctx) {
    const me = userId();
    relayEnd();
    const line = {start: {players: relay.players}, sequence: [me, rivalOf()], mode: rulesModes[matchedMode],
        seed: relaySeed, ai: rivalOf()};
    const answer = relayRun([], line, ctx);
    if (!answer) return null;
    relay.lines.push({line, played: true});
    ctx.report({ev: 'pvp', step: 'relay:start', mode: matchedMode, messages: answer.messages.length,
        spells: spellCards(answer.messages[0])});
    return relayTimeline(answer, 0, ctx);
}

// Outside a relayed battle the message is taken as before, unanswered by any rules.
// A battle request of the client during a relayed battle: exactly {battleData: object}.
function battleMessage(payload, ctx) {
    if (relay.lines.length === 0) return {res: 0, data: {}};
    if (!payload || !keysAre(payload, ['battleData']) || !payload.battleData ||
        typeof payload.battleData !== 'object' || Array.isArray(payload.battleData))
        return {res: 1, data: {}};
    if (relay.ended) return {res: 2, data: {}};
    const line = {message: payload.battleData};
    const answer = relayRun(played(), line, ctx);
    if (!answer) return {res: 3, data: {}};
    relay.lines = relay.lines.filter((l) => l.played);
    relay.lines.push({line, played: true});
    ctx.report({ev: 'pvp', step: 'relay:message', msgType: payload.battleData.msgType,
        errorType: answer.messages[0].errorType, pushed: answer.messages.length - 1, end: !!answer.end});
    return {res: 0, data: {battleResult: answer.messages[0]}, $then: relayTimeline(answer, 1, ctx)};
}

// The match's own requests: each needs a match, as the ready report does (res 2 without one).
// The start and the pause carry nothing; a surrender or a finish ends the match; a chat line is a
// text of at most 100 characters, answered with its writer.
function inMatch(name, check, then) {
    return (payload, ctx) => {
        if (!check(payload)) return {res: 1, data: {}};
        if (!matchedMode) return {res: 2, data: {}};
        ctx.report({ev: 'pvp', step: name});
        return then(payload);
    };
}
const endMatch = () => {
    matchedMode = 0;
    relayEnd();
    return {res: 0, data: {}};
};
const battleStart = inMatch('battlestart', empty, () => ({res: 0, data: {}}));
const battlePause = inMatch('battlepause', empty, () => ({res: 0, data: {}}));
const surrender = inMatch('surrender', empty, endMatch);
const battleFinish = inMatch('battlefinish', (p) => keysAre(p, ['winType', 'battleScore', 'battleRecord']) &&
    Number.isInteger(p.winType) && Number.isInteger(p.battleScore) && p.battleRecord !== null && typeof p.battleRecord === 'object', endMatch);
const battleChat = inMatch('battlechat', (p) => keysAre(p, ['msg']) && typeof p.msg === 'string' && p.msg.length <= 100,
    // The sender's own emoticon comes back to it as the rival's would: "data"."msg" names who sent what.
    (p) => ({res: 0, data: {msg: {userId: userId(), msg: p.msg}}}));

module.exports = {
    // A match made by another feature (the friendly room's invitation): its battle is played here.
    // Gives the match's players, with both decks when the battle is relayed.
    matched(mode, players) {
        matchedMode = mode;
        matchedOpponent = players[1].userId;
        relayEnd();
        if (relayed()) for (const p of players) p.userDeck = relayDeck();
        relay.players = players;
        return players;
    },
    replies: {
        'dual:join': join,
        'dual:battleready': ready,
        'dual:cancel': cancel,
        'dual:battlemessage': battleMessage,
        'dual:battlestart': battleStart,
        'dual:battlepause': battlePause,
        'dual:surrender': surrender,
        'dual:battlefinish': battleFinish,
        'dual:battlechat': battleChat,
    },
};

// Friendly-room answers of the game server ("customArena:"): the waiting list's join and search,
// the room's creation and exit, the invitation, the challenge, the offer's acceptance and refusal
// and the block list. Three players wait: Rival A (a friend, open room), Rival B (closed room) and
// Rival C. An invitation of a waiting player is accepted by that player: the offer push
// "customArena:readyNfy" follows the reply, then the match push "dual:match" (mode 160), whose
// relayed battle the pvp module plays (on the rules program when it is at hand, else it ends the
// battle with its result after the ready report).
//
// Strict as the server is: a request whose members are not exactly the ones the server reads
// (names, order, types) is refused with res 1; a room made or an invitation sent without the role
// it needs, or an invitation of a player who is not waiting, is refused with a friendly-room state
// error (res 6003, "status" 1: the client keeps its state).
//
// Switches (environment): TOV_FRIENDLY_INVITE_REFUSE=CODE answers the first invitation of the run
// {"res": CODE, "data": {"status": 2}} (a state error that keeps the room; the next one goes through).
// Reports: {"ev":"friendly","step":NAME,...} for each answer, {"ev":"refused","name":N,"why":W}.
'use strict';

const pvp = require('./pvp');
const {me, isInt, keysAre, empty, refuse, minutesFromNow} = require('./checks');

const state = {role: 0, lock: false, invites: 0};  // role: 0 none, 1 room owner, 2 waiting

function entry(userId, name, extra) {
    return Object.assign({ticketId: `T-${userId}`, lock: false, friend: false, endTime: minutesFromNow(5), status: 0,
        user: {userId, name, portrait: 1001, exp: 0, level: 10, point: 1000,
            userDeck: {skillSymbolId: 0, units: [{pos: 1, unit: 1001, grade: 1, level: 10, equip: []}], skills: []}},
        guild: {guildId: 0, guildName: '', guildmarkIcon: 0, guildmarkBackground: 0}}, extra);
}
const mine = () => entry(me, 'Me', {lock: state.lock});
const waiting = () => [entry(me + 31, 'Rival A', {friend: true}), entry(me + 32, 'Rival B', {lock: true}),
    entry(me + 33, 'Rival C')];
const stateError = (ctx, name, why) => refuse(ctx, name, why, 6003, {status: 1});

function join(payload, ctx) {
    const name = 'customArena:join';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    state.role = 2;
    state.lock = false;
    ctx.report({ev: 'friendly', step: name});
    return {res: 0, data: {player: mine()}};
}

function search(payload, ctx) {
    const name = 'customArena:search';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    if (!state.role) return stateError(ctx, name, 'neither waiting nor in a room');
    ctx.report({ev: 'friendly', step: name, role: state.role});
    return {res: 0, data: {list: waiting(), blocks: []}};
}

function create(payload, ctx) {
    const name = 'customArena:create';
    if (!keysAre(payload, ['lock']) || typeof payload.lock !== 'boolean') return refuse(ctx, name, 'not {lock}', 1);
    if (state.role !== 2) return stateError(ctx, name, 'not on the waiting list');
    state.role = 1;
    state.lock = payload.lock;
    ctx.report({ev: 'friendly', step: name, lock: payload.lock});
    return {res: 0, data: {player: mine()}};
}

function exit(payload, ctx) {
    const name = 'customArena:exit';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    ctx.report({ev: 'friendly', step: name, role: state.role});
    state.role = 0;
    return {res: 0, data: {}};
}

function invite(payload, ctx) {
    const name = 'customArena:invite';
    if (!keysAre(payload, ['target']) || !isInt(payload.target)) return refuse(ctx, name, 'not {target}', 1);
    if (state.role !== 1) return stateError(ctx, name, 'no room of one\'s own');
    const target = waiting().find((p) => p.user.userId === payload.target);
    if (!target) return stateError(ctx, name, 'the player is not waiting');
    state.invites += 1;
    const code = Number(process.env.TOV_FRIENDLY_INVITE_REFUSE || 0);
    if (code && state.invites === 1) return refuse(ctx, name, 'refused by TOV_FRIENDLY_INVITE_REFUSE', code, {status: 2});
    ctx.report({ev: 'friendly', step: name, target: payload.target});
    const players = pvp.matched(160, [{userId: me, name: 'Me', point: 1000, exp: 0, level: 10, userType: 0},
        {userId: target.user.userId, name: target.user.name, point: 1000, exp: 0, level: 10, userType: 0}]);
    return {res: 0, data: {}, $then: [
        {event: 'customArena:readyNfy', after: 30, body: {res: 0, data: {readyData: {remain: 10, type: 0,
            players: [mine(), target]}}}},
        {event: 'dual:match', after: 600, body: {res: 0, data: {mode: 160, players}}},
    ]};
}

// The requests of the other side of an offer: checked, answered, nothing pushed.
function targeted(name, keys) {
    return (payload, ctx) => {
        const ok = keysAre(payload, keys) && isInt(payload.target) && (keys.length === 1 || typeof payload.ticketId === 'string');
        if (!ok) return refuse(ctx, name, `not {${keys.join(', ')}}`, 1);
        if (!state.role) return stateError(ctx, name, 'neither waiting nor in a room');
        ctx.report({ev: 'friendly', step: name, target: payload.target});
        return {res: 0, data: name === 'customArena:blockAdd' ? {blocks: [{userId: payload.target, endTime: minutesFromNow(60)}]} : {}};
    };
}

function readyCancel(payload, ctx) {
    const name = 'customArena:readyCancel';
    if (!keysAre(payload, ['ticketId']) || typeof payload.ticketId !== 'string') return refuse(ctx, name, 'not {ticketId}', 1);
    ctx.report({ev: 'friendly', step: name});
    return {res: 0, data: {}, $then: [{event: 'customArena:readyCancelNfy', after: 30, body: {res: 0, data: {}}}]};
}

module.exports = {
    replies: {
        'customArena:join': join,
        'customArena:search': search,
        'customArena:create': create,
        'customArena:exit': exit,
        'customArena:invite': invite,
        'customArena:enter': targeted('customArena:enter', ['target', 'ticketId']),
        'customArena:inviteAccept': targeted('customArena:inviteAccept', ['target', 'ticketId']),
        'customArena:enterConfirm': targeted('customArena:enterConfirm', ['target', 'ticketId']),
        'customArena:blockAdd': targeted('customArena:blockAdd', ['target']),
        'customArena:readyCancel': readyCancel,
    },
};

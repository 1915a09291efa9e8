// The game server's friend and chat answers. The friend lists live for the server's run: a
// member removal, a friend request and an answer to a request change them, and every reply
// carries the lists it touched and the friend counters. Strict: a member id that is not a
// number, or names nobody in the list it acts on, is refused with the code the client handles
// (1703 asked already, 1704 no such player) or with res 1.
'use strict';

function isObject(p) {
    return p && typeof p === 'object' && !Array.isArray(p);
}
function isId(v) {
    return typeof v === 'number' && Number.isInteger(v) && v > 0;
}
function isEmpty(p) {
    return isObject(p) && Object.keys(p).length === 0;
}

function player(userId, name, online) {
    return {userId, name, exp: 1200, portrait: 1001, online: online ? 1 : 0, loginDatetime: '$NOW-1h',
        guildName: '', guildId: 0, guildmarkIcon: 0, guildmarkBackground: 0};
}

const state = {
    members: [
        {user: player(900001, 'Ally', true), gift: {send: true, take: false}},
        {user: player(900002, 'Brook', false), gift: {send: false, take: true}},
    ],
    // Players the search finds; a request moves them to the asked list.
    candidates: [player(900011, 'Cato', true), player(900012, 'Dara', false)],
    asked: [],
    invites: [{user: player(900021, 'Esme', true)}],
    deletes: 0,
};

function info() {
    return {totalMemberCount: state.members.length, hopeCount: state.asked.length, totalHopeCount: 20,
        deleteCount: state.deletes, pointSend: 0, pointTake: 0};
}
function answer(ctx, data) {
    return ctx.fixtures.expand({res: 0, data: Object.assign({info: info()}, data)}, {});
}
function refuse(ctx, name, why, res) {
    ctx.report({ev: 'refused', name, why});
    return {res: res || 1};
}
function memberIdOf(payload) {
    return isObject(payload) && isId(payload.memberId) ? payload.memberId : 0;
}

module.exports = {
    replies: {
        'friend:memberList': (payload, ctx) => {
            if (!isEmpty(payload)) return refuse(ctx, 'friend:memberList', 'the request is not an empty object');
            return answer(ctx, {members: state.members});
        },
        'friend:inviteList': (payload, ctx) => {
            if (!isEmpty(payload)) return refuse(ctx, 'friend:inviteList', 'the request is not an empty object');
            return answer(ctx, {hopeUsers: state.invites});
        },
        'friend:search': (payload, ctx) => {
            if (!isObject(payload) || typeof payload.search !== 'string')
                return refuse(ctx, 'friend:search', 'search (a text) is needed');
            const found = state.candidates.filter((c) => payload.search === '' || c.name === payload.search);
            return answer(ctx, {search: found.map((u) => ({user: u}))});
        },
        'friend:request': (payload, ctx) => {
            const id = memberIdOf(payload);
            if (!id) return refuse(ctx, 'friend:request', 'memberId (a number) is needed');
            if (state.asked.some((u) => u.userId === id)) return refuse(ctx, 'friend:request', 'asked already', 1703);
            const i = state.candidates.findIndex((u) => u.userId === id);
            if (i < 0) return refuse(ctx, 'friend:request', 'no such player', 1704);
            state.asked.push(state.candidates.splice(i, 1)[0]);
            ctx.report({ev: 'friendRequest', memberId: id});
            return answer(ctx, {hopes: state.asked.map((u) => ({user: u}))});
        },
        'friend:memberDelete': (payload, ctx) => {
            const id = memberIdOf(payload);
            const i = state.members.findIndex((m) => m.user.userId === id);
            if (!id || i < 0) return refuse(ctx, 'friend:memberDelete', 'memberId names no friend');
            state.members.splice(i, 1);
            state.deletes++;
            ctx.report({ev: 'friendDelete', memberId: id});
            return answer(ctx, {members: state.members});
        },
        'friend:confirm': (payload, ctx) => {
            const id = memberIdOf(payload);
            if (!id || !isObject(payload) || (payload.state !== 2 && payload.state !== -1))
                return refuse(ctx, 'friend:confirm', 'memberId and state (2 or -1) are needed');
            const i = state.invites.findIndex((m) => m.user.userId === id);
            if (i < 0) return refuse(ctx, 'friend:confirm', 'no such request', 1704);
            const [invite] = state.invites.splice(i, 1);
            if (payload.state === 2) state.members.push({user: invite.user, gift: {send: true, take: false}});
            return answer(ctx, {members: state.members, invites: state.invites});
        },
        'friend:pointSend': (payload, ctx) => {
            const m = state.members.find((f) => f.user.userId === memberIdOf(payload));
            if (!m || !m.gift.send) return refuse(ctx, 'friend:pointSend', 'no coins can go to memberId');
            m.gift.send = false;
            return answer(ctx, {members: state.members});
        },
        'friend:pointTake': (payload, ctx) => {
            const m = state.members.find((f) => f.user.userId === memberIdOf(payload));
            if (!m || !m.gift.take) return refuse(ctx, 'friend:pointTake', 'no coins wait from memberId');
            m.gift.take = false;
            return answer(ctx, {members: state.members});
        },
        'friend:pointAll': (payload, ctx) => {
            if (!isEmpty(payload)) return refuse(ctx, 'friend:pointAll', 'the request is not an empty object');
            for (const m of state.members) m.gift = {send: false, take: false};
            return answer(ctx, {members: state.members, reward: {items: []}});
        },
        'friend:confirmAllDeny': (payload, ctx) => {
            if (!isEmpty(payload)) return refuse(ctx, 'friend:confirmAllDeny', 'the request is not an empty object');
            state.invites = [];
            return answer(ctx, {hopes: state.asked.map((u) => ({user: u})), invites: []});
        },
        // "lobby:getProfile" {"userId", "mode"}: the player (700001) or a friend, one mode's record.
        'lobby:getProfile': (payload, ctx) => {
            if (!isObject(payload) || !isId(payload.userId) || !Number.isInteger(payload.mode))
                return refuse(ctx, 'lobby:getProfile', 'userId and mode (numbers) are needed');
            const friend = state.members.find((m) => m.user.userId === payload.userId);
            const user = payload.userId === 700001 ? player(700001, 'FixturePlayer', true) : friend && friend.user;
            if (!user) return refuse(ctx, 'lobby:getProfile', 'no such player', 1704);
            const stat = {stage: 1010003, unit: 0, skill: 0, symbol: 0, counts: [3, 2, 0]};
            const data = {mode: payload.mode, user, changePrice: 300,
                deck: {skillSymbolId: 1, units: [{pos: 2, unit: 1001, grade: 0, level: 12, equip: []},
                    {pos: 4, unit: 1002, grade: 0, level: 3, equip: []}],
                    skills: [{skillId: 301, pos: 1, grade: 0, level: 1}]}};
            if (payload.mode === 10) data.stats = [stat, stat];
            else data.rank = {infos: [0, 0, 0, 0], winTotal: 0, winContinue: 0, winRate: 0, scoreTotal: 0};
            ctx.report({ev: 'profile', userId: payload.userId, mode: payload.mode});
            return ctx.fixtures.expand({res: 0, data}, {});
        },
        // "lobby:portraitChange" {"userId", "portrait"}: only the player's own portrait changes.
        'lobby:portraitChange': (payload, ctx) => {
            if (!isObject(payload) || payload.userId !== 700001 || !isId(payload.portrait))
                return refuse(ctx, 'lobby:portraitChange', 'the own userId and a portrait (numbers) are needed');
            ctx.report({ev: 'portrait', portrait: payload.portrait});
            return {res: 0, data: {portrait: payload.portrait}};
        },
        'chat:blockList': (payload, ctx) => {
            if (!isEmpty(payload)) return refuse(ctx, 'chat:blockList', 'the request is not an empty object');
            return {res: 0, data: {blocks: []}};
        },
        'chat:privateInfo': (payload, ctx) => {
            if (!isObject(payload) || !isId(payload.targetId))
                return refuse(ctx, 'chat:privateInfo', 'targetId (a number) is needed');
            const known = state.members.find((m) => m.user.userId === payload.targetId);
            return ctx.fixtures.expand({res: 0, data: {private: {user: known ? known.user : null, messages: []}}}, {});
        },
    },
};

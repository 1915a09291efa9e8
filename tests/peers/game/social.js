// The game server's friend and chat answers. The friend lists live for the server's run: a
// member removal, a friend request and an answer to a request change them, and every reply
// carries the lists it touched and the friend counters. Strict: a member id that is not a
// number, or names nobody in the list it acts on, is refused with the code the client handles
// (1703 asked already, 1704 no such player) or with res 1. The chat keeps the blocked players
// (a known player once, 30 at most: 1003), the private conversations and the world channel (1 to
// 10); a share is of the player's own equipment (1048 otherwise). A name change takes 2 to 12
// letters or digits no player has (1003), the first in the tutorial free, a later one 300 gems.
'use strict';

const world = require('../world');

const {me, NOT_EXIST, VALIDATION_FAILED} = require('./checks');
const equipment = require('./equipment');
const account = require('./account');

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
    // The chat: the players the player blocked, the private conversations, the world channel.
    blocks: [],
    privates: [900001],
    channel: '1',
};
// The world chat's channels, and how many players a block list takes.
const CHANNELS = 10;
const BLOCK_MAX = 30;
// Another player the chat knows by id: a friend, a candidate or one who asked.
function known(userId) {
    const m = state.members.find((x) => x.user.userId === userId);
    if (m) return m.user;
    return state.candidates.concat(state.invites.map((i) => i.user)).find((u) => u.userId === userId) || null;
}
// A new name: 2 to 12 letters or digits, no player's yet. The first change (in the tutorial, whose
// index is below 99) is free; a later one costs the profile's change price in gems.
const NAME_CHANGE_GEMS = 300;
const nickname = {name: 'FixturePlayer', changes: 0, offered: 0};
// The portrait the player saved last (0: the login's own), carried by the next login and profile.
const portrait = {saved: 0};
function nameTaken(name) {
    return state.members.some((m) => m.user.name === name) || state.candidates.some((u) => u.name === name) ||
        state.invites.some((i) => i.user.name === name);
}
// A blocked player as the block list reads one.
function blockRow(user) {
    return {userId: user.userId, nickName: user.name, exp: user.exp, portrait: user.portrait, guildId: user.guildId, guildName: user.guildName};
}
// The share's equipment: the player's own, as the chat's "info" carries it.
function sharedEquipment(info) {
    if (!isObject(info) || info.userId !== me || info.itemType !== 6 || !isId(info.id) || !Number.isInteger(info.itemId) ||
        !Number.isInteger(info.grade) || !Array.isArray(info.options) || typeof info.nickName !== 'string')
        return 'the info is not the player\'s {userId, nickName, id, itemType 6, itemId, grade, options}';
    const held = equipment.heldEquipment.get(info.id);
    if (!held || held.itemId !== info.itemId) return `equipment ${info.id} is not the player's`;
    return null;
}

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

// What the account holds is kept in the world (../world.js) across runs.
world.keep('social.state', () => state);
world.keep('social.nickname', () => nickname);
world.keep('social.portrait', () => portrait);

module.exports = {
    amendLogin(body) {
        const u = body && body.data && body.data.user && body.data.user.userdata;
        if (u && portrait.saved) u.portrait = portrait.saved;
    },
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
            // A player the colosseum lists (a record's attacker, an offered opponent) is known too.
            const listed = friend ? null : require('./arena').knownPlayer(payload.userId);
            const user = payload.userId === 700001 ? player(700001, 'FixturePlayer', true)
                : friend ? friend.user : listed ? player(payload.userId, listed, false) : null;
            if (payload.userId === 700001 && portrait.saved) user.portrait = portrait.saved;
            if (!user) return refuse(ctx, 'lobby:getProfile', 'no such player', 1704);
            const stat = {stage: 1010003, unit: 0, skill: 0, symbol: 0, counts: [3, 2, 0]};
            const data = {mode: payload.mode, user, changePrice: 300,
                deck: {skillSymbolId: 1, units: [{pos: 2, unit: 1001, grade: 0, level: 12, equip: []},
                    {pos: 4, unit: 1002, grade: 0, level: 3, equip: []}],
                    skills: [{skillId: 301, pos: 1, grade: 0, level: 1}]}};
            // A friend's first unit is bond-synced: its profile shows it at the sync level.
            if (friend) data.unitLink = {syncProc: true, syncLevel: 50, orderSlot: 0, syncSlot: 1, maxSlot: 6,
                orderUnits: [], syncUnits: [{slot: 1, unitId: 1001, level: 50, status: 1, coolTime: '2099-01-01T00:00:00'}]};
            if (payload.mode === 10) data.stats = [stat, stat];
            else data.rank = {infos: [0, 0, 0, 0], winTotal: 0, winContinue: 0, winRate: 0, scoreTotal: 0};
            ctx.report({ev: 'profile', userId: payload.userId, mode: payload.mode});
            return ctx.fixtures.expand({res: 0, data}, {});
        },
        // "lobby:portraitChange" {"userId", "portrait"}: only the player's own portrait changes.
        'lobby:portraitChange': (payload, ctx) => {
            if (!isObject(payload) || payload.userId !== 700001 || !isId(payload.portrait))
                return refuse(ctx, 'lobby:portraitChange', 'the own userId and a portrait (numbers) are needed');
            portrait.saved = payload.portrait;
            ctx.report({ev: 'portrait', portrait: payload.portrait});
            return {res: 0, data: {portrait: payload.portrait}};
        },
        'chat:blockList': (payload, ctx) => {
            if (!isEmpty(payload)) return refuse(ctx, 'chat:blockList', 'the request is not an empty object');
            return {res: 0, data: {blocks: state.blocks.map((id) => blockRow(known(id)))}};
        },
        'chat:privateInfo': (payload, ctx) => {
            if (!isObject(payload) || !isId(payload.targetId))
                return refuse(ctx, 'chat:privateInfo', 'targetId (a number) is needed');
            const known = state.members.find((m) => m.user.userId === payload.targetId);
            return ctx.fixtures.expand({res: 0, data: {private: {user: known ? known.user : null, messages: []}}}, {});
        },
        // The requests the player sent, as the invitation list reads them.
        'friend:hopeList': (payload, ctx) => {
            if (!isEmpty(payload)) return refuse(ctx, 'friend:hopeList', 'the request is not an empty object');
            return answer(ctx, {hopes: state.asked.map((u) => ({user: u})), invites: []});
        },
        // "chat:searchName" {"name"}: a private conversation with the player of that name.
        'chat:searchName': (payload, ctx) => {
            if (!isObject(payload) || Object.keys(payload).length !== 1 || typeof payload.name !== 'string' || !payload.name.trim())
                return refuse(ctx, 'chat:searchName', 'a name (a text) is needed');
            const all = state.members.map((m) => m.user).concat(state.candidates);
            const found = all.find((u) => u.name === payload.name.trim());
            if (!found) return refuse(ctx, 'chat:searchName', 'no player of that name', 1704);
            if (state.blocks.includes(found.userId)) return refuse(ctx, 'chat:searchName', 'the player is blocked', VALIDATION_FAILED);
            if (!state.privates.includes(found.userId)) state.privates.push(found.userId);
            return ctx.fixtures.expand({res: 0, data: {searchs: {user: found, messages: []}}}, {});
        },
        // "chat:privateSend" {"targetId", "message"}: a line of 1 to 100 characters (1501) to a
        // player the chat knows (1704), not blocked (1003); it comes back by push to its writer and
        // opens the conversation.
        'chat:privateSend': (payload, ctx) => {
            const name = 'chat:privateSend';
            if (!isObject(payload) || Object.keys(payload).join() !== 'targetId,message' || !isId(payload.targetId) ||
                typeof payload.message !== 'string')
                return refuse(ctx, name, 'targetId (a number) and message (a text) are needed');
            if (payload.message.length < 1 || payload.message.length > 100)
                return refuse(ctx, name, 'a line of 1 to 100 characters is needed', 1501);
            if (!known(payload.targetId)) return refuse(ctx, name, 'no such player', 1704);
            if (state.blocks.includes(payload.targetId)) return refuse(ctx, name, 'the player is blocked', VALIDATION_FAILED);
            if (!state.privates.includes(payload.targetId)) state.privates.push(payload.targetId);
            ctx.report({ev: 'chat', what: 'private', targetId: payload.targetId});
            const info = {targetId: payload.targetId, userId: me, nickName: nickname.name, exp: 1200,
                portrait: portrait.saved || 1001, guildId: 0, guildName: '', guildmarkIcon: 0, guildmarkBackground: 0,
                message: payload.message};
            return ctx.fixtures.expand({res: 0, data: {},
                $then: [{event: 'chat:message', after: 20, body: {res: 0, data: {type: 70, dt: '$NOW', info}}}]}, {});
        },
        // "chat:privateRemove" {"targetId"}: a conversation the player has.
        'chat:privateRemove': (payload, ctx) => {
            if (!isObject(payload) || Object.keys(payload).length !== 1 || !isId(payload.targetId))
                return refuse(ctx, 'chat:privateRemove', 'targetId (a number) is needed');
            if (!state.privates.includes(payload.targetId)) return refuse(ctx, 'chat:privateRemove', 'no such conversation', NOT_EXIST);
            state.privates = state.privates.filter((id) => id !== payload.targetId);
            return {res: 0, data: {targetId: payload.targetId}};
        },
        // "chat:move" {"channel"}: one of the world chat's channels ("1" to "10"), another than the current.
        'chat:move': (payload, ctx) => {
            const n = isObject(payload) && Object.keys(payload).length === 1 && typeof payload.channel === 'string' &&
                /^[0-9]{1,3}$/.test(payload.channel) ? Number(payload.channel) : 0;
            if (!n) return refuse(ctx, 'chat:move', 'a channel number (a text) is needed');
            if (n > CHANNELS) return refuse(ctx, 'chat:move', `no channel ${n}`, NOT_EXIST);
            if (String(n) === state.channel) return refuse(ctx, 'chat:move', 'the player is in that channel', VALIDATION_FAILED);
            state.channel = String(n);
            return {res: 0, data: {channel: {ctype: 1, name: state.channel, messages: []}}};
        },
        // "chat:blockAdd" {"target"}: another player the chat knows, not blocked yet, while the list has room.
        'chat:blockAdd': (payload, ctx) => {
            if (!isObject(payload) || Object.keys(payload).length !== 1 || !isId(payload.target))
                return refuse(ctx, 'chat:blockAdd', 'target (a number) is needed');
            const user = payload.target === me ? null : known(payload.target);
            if (!user) return refuse(ctx, 'chat:blockAdd', 'no such player', 1704);
            if (state.blocks.includes(user.userId)) return refuse(ctx, 'chat:blockAdd', 'blocked already', VALIDATION_FAILED);
            if (state.blocks.length >= BLOCK_MAX) return refuse(ctx, 'chat:blockAdd', 'the block list is full', VALIDATION_FAILED);
            state.blocks.push(user.userId);
            ctx.report({ev: 'chat', what: 'block', userId: user.userId});
            return {res: 0, data: {block: blockRow(user)}};
        },
        'chat:blockDelete': (payload, ctx) => {
            if (!isObject(payload) || Object.keys(payload).length !== 1 || !isId(payload.target))
                return refuse(ctx, 'chat:blockDelete', 'target (a number) is needed');
            if (!state.blocks.includes(payload.target)) return refuse(ctx, 'chat:blockDelete', 'the player is not blocked', NOT_EXIST);
            state.blocks = state.blocks.filter((id) => id !== payload.target);
            return {res: 0, data: {target: payload.target}};
        },
        // "chat:share" {"ctype" 1, "mtype" 42, "info"}: the player's own equipment into the world channel.
        'chat:share': (payload, ctx) => {
            if (!isObject(payload) || Object.keys(payload).join() !== 'ctype,mtype,info' || payload.ctype !== 1 || payload.mtype !== 42)
                return refuse(ctx, 'chat:share', 'the request is not {ctype 1, mtype 42, info}');
            const why = sharedEquipment(payload.info);
            if (why) return refuse(ctx, 'chat:share', why, why.startsWith('equipment') ? NOT_EXIST : 1);
            ctx.report({ev: 'chat', what: 'share', id: payload.info.id});
            return {res: 0, data: {}};
        },
        // "nickname:req" {}: a free name the server offers.
        'nickname:req': (payload, ctx) => {
            if (!isEmpty(payload)) return refuse(ctx, 'nickname:req', 'the request is not an empty object');
            nickname.offered += 1;
            return {res: 0, data: {nickName: `Knight${1000 + nickname.offered}`}};
        },
        // "nickname:change" {"userId", "nickname", "tutoIndex"}.
        'nickname:change': (payload, ctx) => {
            const name = 'nickname:change';
            if (!isObject(payload) || Object.keys(payload).join() !== 'userId,nickname,tutoIndex' || payload.userId !== me ||
                typeof payload.nickname !== 'string' || !Number.isInteger(payload.tutoIndex))
                return refuse(ctx, name, 'the request is not the player\'s {userId, nickname, tutoIndex}');
            // A name takes 2 to 12 characters (UTF-16 code units): 1104 otherwise.
            if (payload.nickname.length < 2 || payload.nickname.length > 12) return refuse(ctx, name, 'a name of 2 to 12 characters is needed', 1104);
            if (!/^[\p{L}\p{N}]+$/u.test(payload.nickname)) return refuse(ctx, name, 'a name of letters or digits is needed', VALIDATION_FAILED);
            if (payload.nickname === nickname.name || nameTaken(payload.nickname)) return refuse(ctx, name, 'the name is taken', VALIDATION_FAILED);
            const free = nickname.changes === 0 && payload.tutoIndex < 99;
            const cost = free ? 0 : NAME_CHANGE_GEMS;
            if (!account.spend('gem', cost)) return account.refuseShort(ctx, name, 'gem', cost);
            nickname.name = payload.nickname;
            nickname.changes += 1;
            ctx.report({ev: 'nickname', changes: nickname.changes, cost});
            return {res: 0, data: {changename: nickname.name, costType: 2, costPrice: cost, changePrice: NAME_CHANGE_GEMS}};
        },
    },
};

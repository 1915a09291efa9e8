// The guild's game-server answers: the guilds the server knows for its run, recommendations,
// searches by guild and leader name in pages of three, name checks, founding, the guild's own
// information, joining (at once, for approval, or refused while the player waits to rejoin),
// leaving, the mark and settings, ranks, expulsions, applicants, invitations, the day's attendance
// and its slot machine, donations and their resets, the guild raid's season, state and battle start, and the guild chat
// line sent back by push.
//
// Every request is checked as the server does, and strictly: its keys must be exactly the
// client's keys in the client's order, each of its kind, and "userId" the player's own; anything
// else is refused with 1 and reported. Refusals answer the server's codes: 1176 with the wait
// ("action", hours) for a guild the player left too recently, 1171 for a name taken at founding,
// 1172 for a guild that does not exist or takes nobody. A leader's answer to an applicant needs the
// player's own guild and rank (master or sub-master, 1003 otherwise) and a waiting applicant
// (1048); an approval needs room (1003). The raid's last season rewards are claimed once a part
// (1003 after; the `veteran` account has them), the donation boss opened with the guild's
// donations (1052 when short).
'use strict';

const world = require('../world');
const worldContent = require('../world_other');

const account = require('./account');
const presets = require('./presets');
const {NOT_EXIST, VALIDATION_FAILED} = require('./checks');

const PLAYER = 700001;
const PLAYER_NAME = 'FixturePlayer';
const REJOIN_WAIT = 1176;
const NAME_TAKEN = 1171;
const NO_GUILD = 1172;
const PAGE = 3;
const DONATION_RESET_GEMS = 50;
const RAID_SEASON = 3;
const RAID_STAGE = 7001;
const RAID_MONSTER = 1100006;
const RAID_DONATION_STAGE = 7002;
const RAID_DONATION_MONSTER = 1100002;

let state = null;

function member(userId, name, type, point, extra) {
    return Object.assign({
        userId, name, portrait: 1001, exp: 1200, type, point, dailyDonation: 0, weeklyDonation: 0,
        lastLogin: '$NOW-2h', joinTime: '$NOW-30d', lastAttendance: '$NOW-1d', online: 0, todayAttendance: 0,
    }, extra || {});
}

// The world's guild ids and names (world_other.js).
const gid = worldContent.guildId;
const named = (id, name) => (worldContent.current().guildNames && worldContent.current().guildNames[id]) || name;

function guild(id, name, masterName, joinMethod, extra) {
    return Object.assign({
        id, name, masterUserId: 900000 + id, masterName, point: 120, donation: 3400, pointUpdateTime: '$NOW-1d',
        markIcon: 3, markBackground: 12, joinMethod, joinRestriction: 1, joinRestrictionValue: 0,
        introduce: `${masterName}'s guild: we raid every night.`, notice: '', memberNum: 0,
    }, extra || {});
}

function fresh() {
    const guilds = [
        // A name another player typed with mark-up: it must show as typed.
        guild(gid(301), named(301, 'Dawn [b]Riders[/b]'), 'Aria', 0, {notice: 'Welcome to the [ff0000]Dawn[-]!'}),
        guild(gid(302), named(302, 'Closed Keep'), 'Bram', 1, {joinRestriction: 2, joinRestrictionValue: 500}),
        guild(gid(303), named(303, 'Wanderers'), 'Cid', 0, {joinRestriction: 3}),
        guild(gid(304), named(304, 'Old Oak'), 'Dana', 2),
        // The guild of the mail box's invitation mail (its reward group).
        guild(77, 'Invite Hall', 'Ivo', 1),
    ];
    const members = {
        [gid(301)]: [member(900301, 'Aria', 0, 900), member(900302, 'Bo', 2, 40, {online: 1, todayAttendance: 1}),
            member(900303, 'Cy', 1, 300), member(900304, 'Di', 2, 40, {lastLogin: '$NOW-1h'})],
        [gid(302)]: [member(900401, 'Bram', 0, 100)],
        [gid(303)]: [member(900501, 'Cid', 0, 100)],
        [gid(304)]: [member(900601, 'Dana', 0, 100)],
        77: [member(900077, 'Ivo', 0, 100)],
    };
    // The guild-leader account's own guild: the player its master, with a sub-master and members.
    const leads = presets.account().guildLeader;
    if (leads) {
        guilds.push(guild(gid(305), named(305, 'Ember Hall'), PLAYER_NAME, 1, {masterUserId: PLAYER}));
        members[gid(305)] = [member(PLAYER, PLAYER_NAME, 0, 500, {online: 1}), member(900901, 'Kai', 1, 320),
            member(900902, 'Lia', 2, 210, {lastLogin: '$NOW-3h'}), member(900903, 'Moe', 2, 90, {lastLogin: '$NOW-5d'}),
            member(900904, 'Nia', 2, 60, {online: 1})];
    }
    for (const g of guilds) g.memberNum = members[g.id].length;
    // The player left guild 303 a short while ago: rejoining it waits.
    // The applicants waiting for a guild's leaders, by guild; a guild the player founds has two,
    // and so has the guild the player leads.
    const waitings = {[gid(301)]: [], [gid(302)]: [], [gid(303)]: [], [gid(304)]: [], 77: []};
    if (leads) waitings[gid(305)] = [member(900811, 'Oda', 2, 0, {registerTime: '$NOW-2h'}), member(900812, 'Pia', 2, 0, {registerTime: '$NOW-1h'})];
    // The raid's last season: the rewards the account left to claim, each part once.
    const raidReward = presets.account().raidReward ? {season: RAID_SEASON - 1, guild: true, member: true, ranking: 2, percentage: 12.5}
        : {season: 0, guild: false, member: false, ranking: 0, percentage: 0};
    return {guilds, members, waitings, raidReward, myGuild: leads ? gid(305) : 0, applied: [], recentlyLeft: {[gid(303)]: 0.05}, invites: [], chat: []};
}

function st() {
    if (!state) state = fresh();
    return state;
}

function raidAttacks() {
    const s = st();
    if (s.raidAttacks === undefined) s.raidAttacks = 3;
    return s.raidAttacks;
}

// The player's slot machine tickets, one as the lobby's ticket list gave them.
function slotTickets() {
    const s = st();
    if (s.slotTickets === undefined) s.slotTickets = 1;
    return s.slotTickets;
}

// What the player donated per item; the gold and gems are the account's (game/account.js).
function wallet() {
    const s = st();
    if (!s.wallet) s.wallet = {donations: []};
    return s.wallet;
}
// The guild's costs in gold: founding (the configuration's "CREAETE_GOLD") and a mark change.
const CREATE_GOLD = 100000;
const MARK_CHANGE_GOLD = 1000;

// Yesterday's and today's attendance lists ("extra0", "extra1") of a guild: yesterday everyone
// but the player attended.
function histories(g) {
    const row = (m) => ({userId: m.userId, name: m.name, level: 12, portrait: m.portrait});
    const today = st().members[g.id].filter((m) => m.todayAttendance);
    const yesterday = st().members[g.id].filter((m) => m.userId !== PLAYER);
    return {extra0: {score: yesterday.length, members: yesterday.map(row)}, extra1: {score: today.length, members: today.map(row)}};
}

// Yesterday's guild reward can be claimed (0) once the player attended today, once.
function extraStatus(me) {
    return me.todayAttendance && !st().extraClaimed ? 0 : 1;
}

function refuse(ctx, name, why, code) {
    ctx.report({ev: 'refused', name, why});
    return {res: code || 1};
}

// The payload's keys, exactly and in order, each of its kind: 'id' a positive integer, 'int' an
// integer, 'text' a string.
function shaped(payload, shape) {
    if (!payload || typeof payload !== 'object' || Array.isArray(payload)) return false;
    const keys = Object.keys(payload);
    const want = Object.keys(shape);
    if (keys.length !== want.length || keys.some((k, i) => k !== want[i])) return false;
    return want.every((k) => {
        const v = payload[k];
        if (shape[k] === 'id') return Number.isInteger(v) && v > 0;
        if (shape[k] === 'int') return Number.isInteger(v);
        if (shape[k] === 'text') return typeof v === 'string';
        if (shape[k] === 'array') return Array.isArray(v);
        return false;
    });
}

function check(ctx, name, payload, shape) {
    if (!shaped(payload, shape)) return refuse(ctx, name, `the payload is not ${JSON.stringify(Object.keys(shape))} in order`);
    if ('userId' in shape && payload.userId !== PLAYER) return refuse(ctx, name, 'the userId is not the player\'s');
    return null;
}

function find(id) {
    return st().guilds.find((g) => g.id === id);
}

function header(g) {
    return Object.assign({}, g, {joinRegister: st().applied.includes(g.id) ? 1 : 0});
}

function page(list, p) {
    return list.slice(p * PAGE, p * PAGE + PAGE).map(header);
}

function ok(ctx, data) {
    return ctx.fixtures.expand({res: 0, data}, {});
}

// The player's guild and own member row when the player leads it (master 0 or sub-master 1);
// else the refusal.
const MEMBER_MAX = 10;  // guild level 1's "memberMax"
function led(ctx, name, guildId) {
    const s = st();
    const g = find(s.myGuild);
    const me = g && s.members[g.id].find((m) => m.userId === PLAYER);
    if (!me || guildId !== g.id) return {refused: refuse(ctx, name, 'not the player\'s guild', NO_GUILD)};
    if (me.type > 1) return {refused: refuse(ctx, name, 'the player does not lead the guild', VALIDATION_FAILED)};
    return {g, me};
}

// An applicant's answer: approved into the guild (while it has room) or refused; either way off
// the waiting list.
function answerApplicant(ctx, name, payload, approve) {
    const bad = check(ctx, name, payload, {userId: 'id', guildId: 'id', requestUserId: 'id'});
    if (bad) return bad;
    const {g, refused} = led(ctx, name, payload.guildId);
    if (refused) return refused;
    const s = st();
    const list = s.waitings[g.id] || [];
    const applicant = list.find((w) => w.userId === payload.requestUserId);
    if (!applicant) return refuse(ctx, name, `${payload.requestUserId} does not wait for the guild`, NOT_EXIST);
    if (approve && s.members[g.id].length >= MEMBER_MAX) return refuse(ctx, name, 'the guild is full', VALIDATION_FAILED);
    s.waitings[g.id] = list.filter((w) => w !== applicant);
    ctx.report({ev: 'guild', what: approve ? 'joinAccept' : 'joinReject', userId: applicant.userId});
    if (!approve) return ok(ctx, {guildId: g.id, userId: applicant.userId});
    const joined = member(applicant.userId, applicant.name, 2, 0, {joinTime: '$NOW'});
    s.members[g.id].push(joined);
    g.memberNum = s.members[g.id].length;
    const {userId, name: memberName, exp, type, joinTime, lastAttendance, lastLogin} = joined;
    return ok(ctx, {guildId: g.id, newMember: {userId, name: memberName, exp, type, joinTime, lastAttendance, lastLogin}});
}

// The last raid season's reward, the guild's part or the member's, once each, for a member.
function raidSeasonReward(ctx, name, part, payload) {
    const bad = check(ctx, name, payload, {});
    if (bad) return bad;
    const s = st();
    if (!find(s.myGuild)) return refuse(ctx, name, 'the player has no guild', NO_GUILD);
    const r = s.raidReward;
    if (!r.season || !r[part]) return refuse(ctx, name, `no ${part} reward of a past season to claim`, VALIDATION_FAILED);
    r[part] = false;
    const gold = part === 'guild' ? 2000 : 1000;
    account.earn('gold', gold);
    ctx.report({ev: 'guild', what: `raid${part === 'guild' ? 'Guild' : 'Member'}Reward`, season: r.season});
    return ok(ctx, {season: r.season, ranking: r.ranking, percentage: r.percentage,
        reward: [{id: 1, itemId: 1, itemType: 1, freeAmount: gold, paidAmount: 0, groupId: 0, isHotevent: false}]});
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('guild.state', () => state, (v) => (state = v));

module.exports = {
    // A guild of the world by id as its header shows it (none for an unknown id): the hall of
    // fame's guild war list names these guilds.
    guildHeader(id) {
        const g = find(id);
        return g ? header(g) : null;
    },
    // A later login names the guild the player is in now (none after leaving).
    amendLogin(body) {
        const u = body && body.data && body.data.user && body.data.user.userdata;
        if (u && (state || presets.account().guildLeader)) u.guildId = st().myGuild;
    },
    replies: {
        'guild:recommend': (payload, ctx) => {
            const bad = check(ctx, 'guild:recommend', payload, {userId: 'id'});
            if (bad) return bad;
            ctx.report({ev: 'guild', what: 'recommend'});
            return ok(ctx, {guilds: st().guilds.slice(0, PAGE).map(header)});
        },
        'guild:searchByName': (payload, ctx) => {
            const bad = check(ctx, 'guild:searchByName', payload, {userId: 'id', name: 'text', page: 'int'});
            if (bad) return bad;
            const found = st().guilds.filter((g) => g.name.toLowerCase().includes(payload.name.toLowerCase()));
            ctx.report({ev: 'guild', what: 'searchByName', page: payload.page});
            return ok(ctx, {page: payload.page, guilds: page(found, payload.page)});
        },
        'guild:searchByMasterName': (payload, ctx) => {
            const bad = check(ctx, 'guild:searchByMasterName', payload, {userId: 'id', name: 'text', page: 'int'});
            if (bad) return bad;
            const found = st().guilds.filter((g) => g.masterName.toLowerCase().includes(payload.name.toLowerCase()));
            ctx.report({ev: 'guild', what: 'searchByMasterName', page: payload.page});
            return ok(ctx, {page: payload.page, guilds: page(found, payload.page)});
        },
        'guild:nameCheck': (payload, ctx) => {
            const bad = check(ctx, 'guild:nameCheck', payload, {userId: 'id', name: 'text'});
            if (bad) return bad;
            // A guild name takes 1 to 12 characters (UTF-16 code units): 1173 otherwise.
            if (payload.name.length < 1 || payload.name.length > 12)
                return refuse(ctx, 'guild:nameCheck', 'a name of 1 to 12 characters is needed', 1173);
            const exist = st().guilds.some((g) => g.name === payload.name) ? 1 : 0;
            ctx.report({ev: 'guild', what: 'nameCheck', exist});
            return {res: 0, data: {exist}};
        },
        // "Sunrise" passes the check but another player founds it first: the founding is refused.
        'guild:create': (payload, ctx) => {
            const bad = check(ctx, 'guild:create', payload, {
                userId: 'id', name: 'text', markIcon: 'id', markBackground: 'id', joinMethod: 'int', joinRestriction: 'int',
                joinRestrictionValue: 'int', introduce: 'text', notice: 'text',
            });
            if (bad) return bad;
            if (payload.name.length < 1 || payload.name.length > 12)
                return refuse(ctx, 'guild:create', 'a name of 1 to 12 characters is needed', 1173);
            if (payload.name === 'Sunrise' || st().guilds.some((g) => g.name === payload.name))
                return refuse(ctx, 'guild:create', 'the name was taken', NAME_TAKEN);
            const g = guild(400 + st().guilds.length, payload.name, PLAYER_NAME, payload.joinMethod, {
                point: 0, donation: 0, markIcon: payload.markIcon, markBackground: payload.markBackground,
                joinRestriction: payload.joinRestriction, joinRestrictionValue: payload.joinRestrictionValue,
                introduce: payload.introduce, notice: payload.notice, memberNum: 1,
            });
            if (!account.spend('gold', CREATE_GOLD)) return account.refuseShort(ctx, 'guild:create', 'gold', CREATE_GOLD);
            st().guilds.push(g);
            st().members[g.id] = [member(PLAYER, PLAYER_NAME, 0, 0)];
            st().waitings[g.id] = [member(900801, 'Fen', 2, 0), member(900802, 'Gil', 2, 0)];
            st().myGuild = g.id;
            ctx.report({ev: 'guild', what: 'create', guildId: g.id});
            return ok(ctx, {goldFree: account.gold().freeAmount, goldPaid: 0, guild: {base: g, members: st().members[g.id], waitings: st().waitings[g.id]}});
        },
        'guild:info': (payload, ctx) => {
            const bad = check(ctx, 'guild:info', payload, {userId: 'id', guildId: 'id'});
            if (bad) return bad;
            const g = find(payload.guildId);
            if (!g) return refuse(ctx, 'guild:info', 'no such guild', NO_GUILD);
            ctx.report({ev: 'guild', what: 'info', guildId: g.id});
            return ok(ctx, {
                guild: {base: g, members: st().members[g.id], waitings: st().waitings[g.id] || [], myDonations: st().myGuild === g.id ? wallet().donations : []},
                // Guild 301 fights the guild war's running season (game/guildwar.js).
                guildBattle: g.id === gid(301) ? {seasonId: 3, state: 4, remainTime: '$NOW+6h', engage: 1}
                    : {seasonId: 0, state: -1, remainTime: '$NOW+1d', engage: 0},
                preResults: [], curResults: [], seasonResults: [],
            });
        },
        'guild:infoView': (payload, ctx) => {
            const bad = check(ctx, 'guild:infoView', payload, {userId: 'id', guildId: 'id'});
            if (bad) return bad;
            const g = find(payload.guildId);
            if (!g) return refuse(ctx, 'guild:infoView', 'no such guild', NO_GUILD);
            return ok(ctx, {guild: {base: g, members: st().members[g.id]}});
        },
        'guild:join': (payload, ctx) => {
            const bad = check(ctx, 'guild:join', payload, {userId: 'id', guildId: 'id'});
            if (bad) return bad;
            const s = st();
            const g = find(payload.guildId);
            if (!g || g.joinMethod === 2 || s.myGuild) return refuse(ctx, 'guild:join', 'the guild takes nobody', NO_GUILD);
            if (g.id in s.recentlyLeft) {
                ctx.report({ev: 'guild', what: 'joinWait', guildId: g.id});
                return {res: REJOIN_WAIT, action: s.recentlyLeft[g.id], data: {}};
            }
            if (g.joinMethod === 1) {
                if (!s.applied.includes(g.id)) s.applied.push(g.id);
                ctx.report({ev: 'guild', what: 'apply', guildId: g.id});
                return {res: 0, data: {guildId: g.id, joinType: 1}};
            }
            s.members[g.id].push(member(PLAYER, PLAYER_NAME, 2, 0, {online: 1}));
            g.memberNum += 1;
            s.myGuild = g.id;
            ctx.report({ev: 'guild', what: 'join', guildId: g.id});
            return {res: 0, data: {guildId: g.id, joinType: 0}};
        },
        'guild:joinCancel': (payload, ctx) => {
            const bad = check(ctx, 'guild:joinCancel', payload, {userId: 'id', guildId: 'id'});
            if (bad) return bad;
            const s = st();
            if (!s.applied.includes(payload.guildId)) return refuse(ctx, 'guild:joinCancel', 'no application', NO_GUILD);
            s.applied = s.applied.filter((id) => id !== payload.guildId);
            return {res: 0, data: {guildId: payload.guildId}};
        },
        'lobby:myGuildJoinWaiting': (payload, ctx) => {
            const bad = check(ctx, 'lobby:myGuildJoinWaiting', payload, {userId: 'id'});
            if (bad) return bad;
            return ok(ctx, {guild: st().applied.map(find).filter(Boolean).map(header)});
        },
        'guild:leave': (payload, ctx) => {
            const bad = check(ctx, 'guild:leave', payload, {userId: 'id'});
            if (bad) return bad;
            const s = st();
            const g = find(s.myGuild);
            if (!g) return refuse(ctx, 'guild:leave', 'the player has no guild', NO_GUILD);
            s.members[g.id] = s.members[g.id].filter((m) => m.userId !== PLAYER);
            g.memberNum = s.members[g.id].length;
            s.myGuild = 0;
            s.recentlyLeft[g.id] = 24;
            ctx.report({ev: 'guild', what: 'leave', guildId: g.id});
            return {res: 0, data: {guildId: g.id}};
        },
        'guild:markChange': (payload, ctx) => {
            const bad = check(ctx, 'guild:markChange', payload, {userId: 'id', markIcon: 'id', markBackground: 'id'});
            if (bad) return bad;
            const g = find(st().myGuild);
            if (!g) return refuse(ctx, 'guild:markChange', 'the player has no guild', NO_GUILD);
            if (!account.spend('gold', MARK_CHANGE_GOLD)) return account.refuseShort(ctx, 'guild:markChange', 'gold', MARK_CHANGE_GOLD);
            g.markIcon = payload.markIcon;
            g.markBackground = payload.markBackground;
            return {res: 0, data: {goldFree: account.gold().freeAmount, goldPaid: 0, markIcon: g.markIcon, markBackground: g.markBackground}};
        },
        'guild:settingChange': (payload, ctx) => {
            const bad = check(ctx, 'guild:settingChange', payload, {
                userId: 'id', notice: 'text', introduce: 'text', joinMethod: 'int', joinRestriction: 'int', joinRestrictionValue: 'int',
            });
            if (bad) return bad;
            const g = find(st().myGuild);
            if (!g) return refuse(ctx, 'guild:settingChange', 'the player has no guild', NO_GUILD);
            for (const k of ['notice', 'introduce', 'joinMethod', 'joinRestriction', 'joinRestrictionValue']) g[k] = payload[k];
            ctx.report({ev: 'guild', what: 'settingChange', joinMethod: g.joinMethod, joinRestrictionValue: g.joinRestrictionValue});
            const {notice, introduce, joinMethod, joinRestriction, joinRestrictionValue} = g;
            return {res: 0, data: {notice, introduce, joinMethod, joinRestriction, joinRestrictionValue}};
        },
        // A rank changed by the master only (1003 for anyone else), never the master's own, to
        // another rank than the member holds (1003); the master's rank handed over makes the
        // player a member.
        'guild:memberTypeChange': (payload, ctx) => {
            const name = 'guild:memberTypeChange';
            const bad = check(ctx, name, payload, {userId: 'id', changeUserId: 'id', type: 'int'});
            if (bad) return bad;
            const {g, me, refused} = led(ctx, name, st().myGuild);
            if (refused) return refused;
            if (me.type !== 0) return refuse(ctx, name, 'only the master changes ranks', VALIDATION_FAILED);
            const m = st().members[g.id].find((x) => x.userId === payload.changeUserId);
            if (!m) return refuse(ctx, name, `${payload.changeUserId} is not a member`, NOT_EXIST);
            if (m === me) return refuse(ctx, name, 'the master\'s own rank', VALIDATION_FAILED);
            if (payload.type < 0 || payload.type > 2 || payload.type === m.type)
                return refuse(ctx, name, `rank ${payload.type} for a member of rank ${m.type}`, VALIDATION_FAILED);
            m.type = payload.type;
            if (m.type === 0) {
                me.type = 2;
                Object.assign(g, {masterUserId: m.userId, masterName: m.name});
            }
            ctx.report({ev: 'guild', what: 'memberTypeChange', changeUserId: m.userId, type: m.type});
            return {res: 0, data: {changeUserId: m.userId, type: m.type}};
        },
        // An expulsion by the master or a sub-master (1003 for a member), never of oneself nor of
        // the master (1003), of a member of the guild (1048 otherwise).
        'guild:dismiss': (payload, ctx) => {
            const name = 'guild:dismiss';
            const bad = check(ctx, name, payload, {userId: 'id', dismissUserId: 'id'});
            if (bad) return bad;
            const {g, me, refused} = led(ctx, name, st().myGuild);
            if (refused) return refused;
            const s = st();
            const m = s.members[g.id].find((x) => x.userId === payload.dismissUserId);
            if (!m) return refuse(ctx, name, `${payload.dismissUserId} is not a member`, NOT_EXIST);
            if (m === me || m.type === 0) return refuse(ctx, name, 'the master or oneself', VALIDATION_FAILED);
            s.members[g.id] = s.members[g.id].filter((x) => x !== m);
            g.memberNum = s.members[g.id].length;
            ctx.report({ev: 'guild', what: 'dismiss', dismissUserId: m.userId});
            return {res: 0, data: {dismissUserId: m.userId}};
        },
        'guild:inviteList': (payload, ctx) => {
            const bad = check(ctx, 'guild:inviteList', payload, {});
            if (bad) return bad;
            return ok(ctx, {invites: st().invites});
        },
        'lobby:userSearchByName': (payload, ctx) => {
            const bad = check(ctx, 'lobby:userSearchByName', payload, {name: 'text'});
            if (bad) return bad;
            const users = payload.name === 'Eve'
                ? [{userId: 900701, name: 'Eve', exp: 900, online: 1, guildName: '', guildmarkIcon: 0, guildmarkBackground: 0}]
                : [];
            return {res: 0, data: {user: users}};
        },
        // "guild:invite" {"inviteUserId"}: a player not yet asked.
        'guild:invite': (payload, ctx) => {
            const bad = check(ctx, 'guild:invite', payload, {inviteUserId: 'id'});
            if (bad) return bad;
            const s = st();
            if (s.invites.some((i) => i.userId === payload.inviteUserId)) return refuse(ctx, 'guild:invite', 'invited already');
            s.invites.push({userId: payload.inviteUserId, name: `Player ${payload.inviteUserId}`, exp: 900, inviteTime: '$NOW'});
            ctx.report({ev: 'guildInvite', inviteUserId: payload.inviteUserId});
            return {res: 0, data: {inviteUserId: payload.inviteUserId}};
        },
        'guild:inviteDelete': (payload, ctx) => {
            const bad = check(ctx, 'guild:inviteDelete', payload, {inviteUserId: 'id'});
            if (bad) return bad;
            const s = st();
            if (!s.invites.some((i) => i.userId === payload.inviteUserId)) return refuse(ctx, 'guild:inviteDelete', 'not invited');
            s.invites = s.invites.filter((i) => i.userId !== payload.inviteUserId);
            return {res: 0, data: {inviteUserId: payload.inviteUserId}};
        },
        // An invitation mail answered: accepting joins the inviting guild, rejecting only answers.
        'guild:inviteMailAccept': (payload, ctx) => {
            const bad = check(ctx, 'guild:inviteMailAccept', payload, {mailId: 'id', guildId: 'id'});
            if (bad) return bad;
            const s = st();
            const g = find(payload.guildId);
            if (!g || s.myGuild) return refuse(ctx, 'guild:inviteMailAccept', 'no such guild or already in one', NO_GUILD);
            s.members[g.id].push(member(PLAYER, PLAYER_NAME, 2, 0, {online: 1}));
            g.memberNum += 1;
            s.myGuild = g.id;
            ctx.report({ev: 'guild', what: 'inviteMailAccept', guildId: g.id});
            return {res: 0, data: {mailId: payload.mailId, guildId: g.id}};
        },
        'guild:inviteMailReject': (payload, ctx) => {
            const bad = check(ctx, 'guild:inviteMailReject', payload, {mailId: 'id', guildId: 'id'});
            if (bad) return bad;
            ctx.report({ev: 'guild', what: 'inviteMailReject', guildId: payload.guildId});
            return {res: 0, data: {mailId: payload.mailId, guildId: payload.guildId}};
        },
        // The day's attendance: the player's and the guild's points, today's list with the player
        // in it and yesterday's list; a second attendance the same day is refused.
        'guild:attendance': (payload, ctx) => {
            const bad = check(ctx, 'guild:attendance', payload, {userId: 'id'});
            if (bad) return bad;
            const s = st();
            const g = find(s.myGuild);
            const me = g && s.members[g.id].find((m) => m.userId === PLAYER);
            if (!me) return refuse(ctx, 'guild:attendance', 'the player has no guild', NO_GUILD);
            if (me.todayAttendance) return refuse(ctx, 'guild:attendance', 'attended already today');
            me.todayAttendance = 1;
            me.point += 10;
            g.point += 10;
            ctx.report({ev: 'guild', what: 'attendance', guildId: g.id});
            return ok(ctx, Object.assign({myPoint: me.point, guildPoint: g.point, lastAttendance: '$NOW', extraStatus: extraStatus(me)},
                histories(g)));
        },
        // The attendance extras: the confirm answers the claim status of yesterday's guild reward
        // (0 = the player attended today and has not claimed it yet) with both histories and the
        // tickets; the claim pays the reward once a day and adds to the guild's points. Switches:
        // TOV_GUILD_EXTRA_CONFIRM_REFUSE=CODE and TOV_GUILD_EXTRA_REWARD_REFUSE=CODE refuse the
        // first confirm or claim with that code.
        // The hub's attendance button asks for the screen's data: both histories, the tickets and
        // the claim status. Switch: TOV_GUILD_EXTRA_INFO_REFUSE=CODE refuses the first ask.
        'guild:attendanceExtraInfo': (payload, ctx) => {
            const bad = check(ctx, 'guild:attendanceExtraInfo', payload, {});
            if (bad) return bad;
            const s = st();
            const g = find(s.myGuild);
            const me = g && s.members[g.id].find((m) => m.userId === PLAYER);
            if (!me) return refuse(ctx, 'guild:attendanceExtraInfo', 'the player has no guild', NO_GUILD);
            const code = Number(process.env.TOV_GUILD_EXTRA_INFO_REFUSE || 0);
            if (code && !s.extraInfoRefused) {
                s.extraInfoRefused = true;
                return refuse(ctx, 'guild:attendanceExtraInfo', 'refused by TOV_GUILD_EXTRA_INFO_REFUSE', code);
            }
            ctx.report({ev: 'guild', what: 'extraInfo', status: extraStatus(me)});
            return ok(ctx, Object.assign({extraStatus: extraStatus(me)}, histories(g),
                {tickets: [{id: 6, ticketId: 8000106, amount: slotTickets(), buyCount: 0, resetTime: '$NOW+6h'}]}));
        },
        'guild:attendanceExtraConfirm': (payload, ctx) => {
            const bad = check(ctx, 'guild:attendanceExtraConfirm', payload, {});
            if (bad) return bad;
            const s = st();
            const g = find(s.myGuild);
            const me = g && s.members[g.id].find((m) => m.userId === PLAYER);
            if (!me) return refuse(ctx, 'guild:attendanceExtraConfirm', 'the player has no guild', NO_GUILD);
            const code = Number(process.env.TOV_GUILD_EXTRA_CONFIRM_REFUSE || 0);
            if (code && !s.extraConfirmRefused) {
                s.extraConfirmRefused = true;
                return refuse(ctx, 'guild:attendanceExtraConfirm', 'refused by TOV_GUILD_EXTRA_CONFIRM_REFUSE', code);
            }
            ctx.report({ev: 'guild', what: 'extraConfirm', status: extraStatus(me)});
            return ok(ctx, Object.assign({extraStatus: extraStatus(me)}, histories(g),
                {tickets: [{id: 6, ticketId: 8000106, amount: slotTickets(), buyCount: 0, resetTime: '$NOW+6h'}]}));
        },
        'guild:attendanceExtraReward': (payload, ctx) => {
            const bad = check(ctx, 'guild:attendanceExtraReward', payload, {});
            if (bad) return bad;
            const s = st();
            const g = find(s.myGuild);
            const me = g && s.members[g.id].find((m) => m.userId === PLAYER);
            if (!me) return refuse(ctx, 'guild:attendanceExtraReward', 'the player has no guild', NO_GUILD);
            const code = Number(process.env.TOV_GUILD_EXTRA_REWARD_REFUSE || 0);
            if (code && !s.extraRewardRefused) {
                s.extraRewardRefused = true;
                return refuse(ctx, 'guild:attendanceExtraReward', 'refused by TOV_GUILD_EXTRA_REWARD_REFUSE', code);
            }
            if (extraStatus(me) !== 0) return refuse(ctx, 'guild:attendanceExtraReward', 'nothing to claim today');
            s.extraClaimed = true;
            g.point += 20;
            ctx.report({ev: 'guild', what: 'extraReward', guildPoint: g.point});
            account.earn('gold', 500);
            return ok(ctx, Object.assign({extraStatus: extraStatus(me)}, histories(g), {
                rewards: [{id: 1, itemId: 1, itemType: 1, freeAmount: 500, paidAmount: 0, groupId: 0, isHotevent: false}],
                tickets: [{id: 6, ticketId: 8000106, amount: slotTickets(), buyCount: 0, resetTime: '$NOW+6h'}],
                guildPoint: g.point,
            }));
        },
        // The attendance slot machine: one play a ticket, every reel decided here from the table's
        // slot items (1 and 2), with the rewards and the tickets left. Switch:
        // TOV_GUILD_SLOT_START_REFUSE=CODE refuses the first start with that code.
        'guild:slotMachineStart': (payload, ctx) => {
            const bad = check(ctx, 'guild:slotMachineStart', payload, {});
            if (bad) return bad;
            const s = st();
            if (!find(s.myGuild)) return refuse(ctx, 'guild:slotMachineStart', 'the player has no guild', NO_GUILD);
            const code = Number(process.env.TOV_GUILD_SLOT_START_REFUSE || 0);
            if (code && !s.slotRefused) {
                s.slotRefused = true;
                return refuse(ctx, 'guild:slotMachineStart', 'refused by TOV_GUILD_SLOT_START_REFUSE', code);
            }
            if (slotTickets() < 1) return refuse(ctx, 'guild:slotMachineStart', 'no slot ticket');
            s.slotTickets -= 1;
            ctx.report({ev: 'guild', what: 'slotStart', left: s.slotTickets});
            account.earn('gold', 300);
            return ok(ctx, {
                slotResult: {items: [1, 2, 1], sameCount: 2},
                rewards: [{id: 1, itemId: 1, itemType: 1, freeAmount: 300, paidAmount: 0, groupId: 0, isHotevent: false}],
                tickets: [{id: 6, ticketId: 8000106, amount: s.slotTickets, buyCount: 0, resetTime: '$NOW+6h'}],
            });
        },
        // Donations: every entry an item type, an item id and a positive amount, in that order, of
        // gold (1) or gems (2) the wallet holds; the donated totals per item follow the entries.
        'guild:donation': (payload, ctx) => {
            const bad = check(ctx, 'guild:donation', payload, {donations: 'array'});
            if (bad) return bad;
            const s = st();
            const g = find(s.myGuild);
            const me = g && s.members[g.id].find((m) => m.userId === PLAYER);
            if (!me) return refuse(ctx, 'guild:donation', 'the player has no guild', NO_GUILD);
            const entry = {itemType: 'int', itemId: 'id', amount: 'id'};
            if (!payload.donations.length || !payload.donations.every((d) => shaped(d, entry) && d.itemType === 1 &&
                (d.itemId === 1 || d.itemId === 2))) return refuse(ctx, 'guild:donation', 'a donation entry is not a currency amount');
            const w = wallet();
            const spend = {1: 0, 2: 0};
            for (const d of payload.donations) spend[d.itemId] += d.amount;
            if (!account.canPay('gold', spend[1]) || !account.canPay('gem', spend[2]))
                return account.refuseShort(ctx, 'guild:donation', spend[1] ? 'gold' : 'gem', spend[1] || spend[2]);
            account.spend('gold', spend[1]);
            account.spend('gem', spend[2]);
            for (const d of payload.donations) {
                let rec = w.donations.find((r) => r.itemType === d.itemType && r.itemId === d.itemId);
                if (!rec) w.donations.push(rec = {itemType: d.itemType, itemId: d.itemId, donationAmount: 0, resetCount: 0, updatedAt: '$NOW'});
                rec.donationAmount += d.amount;
                g.donation += d.amount;
                me.dailyDonation += d.amount;
                me.weeklyDonation += d.amount;
            }
            me.point += 5;
            g.point += 5;
            ctx.report({ev: 'guild', what: 'donation', entries: payload.donations.length, amounts: payload.donations.map((d) => d.amount)});
            return ok(ctx, {
                gold: account.gold(), gem: account.gem(), guildPoint: g.point,
                donation: g.donation, myGuildPoint: me.point, myDailyDonation: me.dailyDonation, myWeeklyDonation: me.weeklyDonation,
                myDonations: w.donations,
            });
        },
        'guild:donationReset': (payload, ctx) => {
            const bad = check(ctx, 'guild:donationReset', payload, {itemType: 'int', itemId: 'id'});
            if (bad) return bad;
            const w = wallet();
            const rec = w.donations.find((r) => r.itemType === payload.itemType && r.itemId === payload.itemId);
            if (!rec) return refuse(ctx, 'guild:donationReset', 'nothing donated of that item');
            if (!account.spend('gem', DONATION_RESET_GEMS))
                return account.refuseShort(ctx, 'guild:donationReset', 'gem', DONATION_RESET_GEMS);
            rec.donationAmount = 0;
            rec.resetCount += 1;
            ctx.report({ev: 'guild', what: 'donationReset', itemId: payload.itemId});
            return ok(ctx, {gem: account.gem(), myDonations: w.donations});
        },
        // The guild raid: the season, the raid state with its boss stages, the battle start for the
        // open boss stage while attacks are left (1172 otherwise), and the rankings.
        'guildRaid:seasonInfo': (payload, ctx) => {
            const bad = check(ctx, 'guildRaid:seasonInfo', payload, {});
            if (bad) return bad;
            return ok(ctx, {seasonId: RAID_SEASON, seasonStart: '$NOW-2d', seasonEnd: '$NOW+5d', nextSeasonId: RAID_SEASON + 1,
                nextSeasonStart: '$NOW+6d'});
        },
        'guildRaid:info': (payload, ctx) => {
            const bad = check(ctx, 'guildRaid:info', payload, {});
            if (bad) return bad;
            if (!find(st().myGuild)) return refuse(ctx, 'guildRaid:info', 'the player has no guild', NO_GUILD);
            ctx.report({ev: 'guild', what: 'raidInfo', leftAttack: raidAttacks()});
            return ok(ctx, {guildRaidInfo: {
                seasonId: RAID_SEASON,
                seasonReward: {seasonId: 0, guildReward: 0, memberReward: 0},
                // A boss open to every member, and a boss the leaders buy open with donation
                // coins, its bought period over.
                stage: [{stageId: RAID_STAGE, monsterId: RAID_MONSTER, leftAttack: raidAttacks(), open: 1, startUtc: '$NOW-1h', closeUtc: '$NOW+1d'},
                    {stageId: RAID_DONATION_STAGE, monsterId: RAID_DONATION_MONSTER, leftAttack: 0, open: 0, startUtc: '$NOW-3d', closeUtc: '$NOW-1d'}],
                myData: {useUnits: [], todayAttackCount: 0, totalPoint: 0, todayPoint: 0, attackCount: 0, lastAttackTime: null},
                // The player's raid deck saved for the open boss.
                deck: [{id: 1110, mode: 110, slot: RAID_STAGE, lastUse: 1, skillSymbolId: 1000001,
                    units: [{pos: 1, unit: 1001}, {pos: 2, unit: 1002}], skills: []}],
            }});
        },
        // Switch: TOV_GUILD_RAID_START_REFUSE=CODE refuses the battle start with that code.
        'guildRaid:start': (payload, ctx) => {
            const bad = check(ctx, 'guildRaid:start', payload, {stageId: 'id', deckSlot: 'id'});
            if (bad) return bad;
            if (payload.stageId !== RAID_STAGE || payload.deckSlot !== RAID_STAGE || raidAttacks() < 1)
                return refuse(ctx, 'guildRaid:start', 'no such boss stage, another deck slot, or no attack left', NO_GUILD);
            const code = Number(process.env.TOV_GUILD_RAID_START_REFUSE || 0);
            if (code) return refuse(ctx, 'guildRaid:start', 'refused by TOV_GUILD_RAID_START_REFUSE', code);
            st().raidAttacks = raidAttacks() - 1;
            ctx.report({ev: 'guild', what: 'raidStart', stageId: payload.stageId, deckSlot: payload.deckSlot});
            return ok(ctx, {stageId: payload.stageId, battleKey: 4242});
        },
        // The members of the player's guild by their raid points, and the guilds in pages of
        // ten (the first page only: three guilds).
        'guildRaid:memberRanking': (payload, ctx) => {
            const bad = check(ctx, 'guildRaid:memberRanking', payload, {season: 'id'});
            if (bad) return bad;
            if (payload.season !== RAID_SEASON) return refuse(ctx, 'guildRaid:memberRanking', 'another season');
            const g = find(st().myGuild);
            if (!g) return refuse(ctx, 'guildRaid:memberRanking', 'the player has no guild', NO_GUILD);
            ctx.report({ev: 'guild', what: 'raidMemberRanking'});
            const ranking = st().members[g.id].map((m, i) => ({userId: m.userId, name: m.name, ranking: i + 1, totalPoint: 9000 - i * 1000,
                todayPoint: 100, attackCount: 1, exp: m.exp}));
            return ok(ctx, {season: RAID_SEASON, ranking});
        },
        'guildRaid:guildRanking': (payload, ctx) => {
            const bad = check(ctx, 'guildRaid:guildRanking', payload, {season: 'id', page: 'int'});
            if (bad) return bad;
            if (payload.season !== RAID_SEASON || payload.page < 0) return refuse(ctx, 'guildRaid:guildRanking', 'another season or a bad page');
            ctx.report({ev: 'guild', what: 'raidGuildRanking', page: payload.page});
            const ranking = payload.page > 0 ? [] : st().guilds.slice(0, 3).map((g, i) => ({guildId: g.id, name: g.name, ranking: i + 1,
                totalPoint: 50000 - i * 7000, todayPoint: 500, memberNum: g.memberNum, memberMax: 10, markIcon: g.markIcon,
                markBackground: g.markBackground}));
            return ok(ctx, {season: RAID_SEASON, ranking, myGuild: {ranking: 1, totalPoint: 50000, todayPoint: 500}});
        },
        // A guild line goes to the guild and comes back to its writer by push.
        'chat:send': (payload, ctx) => {
            const bad = check(ctx, 'chat:send', payload, {ctype: 'int', message: 'text'});
            if (bad) return bad;
            // A chat line takes 1 to 100 characters (UTF-16 code units): 1501 otherwise.
            if (payload.message.length < 1 || payload.message.length > 100)
                return refuse(ctx, 'chat:send', 'a line of 1 to 100 characters is needed', 1501);
            const s = st();
            // A channel line goes to the channel, its writer among those it reaches.
            if (payload.ctype === 1) {
                ctx.report({ev: 'chat', what: 'line', message: payload.message});
                const line = {userId: PLAYER, nickName: PLAYER_NAME, exp: 1200, portrait: 1001, guildId: 0, guildName: '',
                    guildmarkIcon: 0, guildmarkBackground: 0, message: payload.message};
                return ctx.fixtures.expand({res: 0, data: {},
                    $then: [{event: 'chat:message', after: 20, body: {res: 0, data: {type: 11, dt: '$NOW', info: line}}}]}, {});
            }
            if (payload.ctype !== 2) return {res: 0, data: {}};
            const g = find(s.myGuild);
            if (!g) return refuse(ctx, 'chat:send', 'a guild line without a guild');
            ctx.report({ev: 'guild', what: 'chat', message: payload.message});
            const info = {userId: PLAYER, nickName: PLAYER_NAME, exp: 1200, portrait: 1001, guildId: g.id, guildName: g.name,
                guildmarkIcon: g.markIcon, guildmarkBackground: g.markBackground, message: payload.message};
            const reply = {userId: 900302, nickName: 'Bo', exp: 1200, portrait: 1001, guildId: g.id, guildName: g.name,
                guildmarkIcon: g.markIcon, guildmarkBackground: g.markBackground, message: 'hi [b]there[/b]'};
            return ctx.fixtures.expand({
                res: 0, data: {},
                $then: [
                    {event: 'chat:message', after: 20, body: {res: 0, data: {type: 32, dt: '$NOW', info}}},
                    {event: 'chat:message', after: 40, body: {res: 0, data: {type: 32, dt: '$NOW', info: reply}}},
                ].slice(0, worldContent.current().guildChatAnswer === false ? 1 : 2),
            }, {});
        },
        'guild:joinAccept': (payload, ctx) => answerApplicant(ctx, 'guild:joinAccept', payload, true),
        'guild:joinReject': (payload, ctx) => answerApplicant(ctx, 'guild:joinReject', payload, false),
        // Players without a guild the leaders may invite (not members, not invited yet).
        'guild:userRecommend': (payload, ctx) => {
            const bad = check(ctx, 'guild:userRecommend', payload, {userId: 'id'});
            if (bad) return bad;
            if (!find(st().myGuild)) return refuse(ctx, 'guild:userRecommend', 'the player has no guild', NO_GUILD);
            const invited = new Set(st().invites.map((i) => i.userId));
            const users = [{userId: 900701, name: 'Eve', exp: 900, online: 1, lastLogin: '$NOW-1h'}].filter((u) => !invited.has(u.userId));
            return ok(ctx, {users});
        },
        // The guild's history, a page at a time (page 0 first; the history is short).
        'guild:history': (payload, ctx) => {
            const bad = check(ctx, 'guild:history', payload, {page: 'int'});
            if (bad) return bad;
            if (payload.page < 0) return refuse(ctx, 'guild:history', 'a page below 0');
            const g = find(st().myGuild);
            if (!g) return refuse(ctx, 'guild:history', 'the player has no guild', NO_GUILD);
            const rows = st().members[g.id].map((m, i) => ({id: i + 1, type: 1, userId: m.userId, name: m.name, createdAt: m.joinTime}));
            return ok(ctx, {page: payload.page, histories: payload.page === 0 ? rows : []});
        },
        'guildRaid:guildReward': (payload, ctx) => raidSeasonReward(ctx, 'guildRaid:guildReward', 'guild', payload),
        'guildRaid:memberReward': (payload, ctx) => raidSeasonReward(ctx, 'guildRaid:memberReward', 'member', payload),
        // The leaders open the donation boss for a number of days, paid from the guild's donations
        // (the stage's "openCost" a day).
        'guildRaid:donationOpen': (payload, ctx) => {
            const name = 'guildRaid:donationOpen';
            const bad = check(ctx, name, payload, {stageId: 'id', days: 'id'});
            if (bad) return bad;
            const {g, refused} = led(ctx, name, st().myGuild);
            if (refused) return refused;
            const row = (ctx.data.tables.has('guild') ? JSON.parse(ctx.data.tables.get('guild').text).guildRaidStage || [] : [])
                .find((r) => r.stageId === payload.stageId);
            if (!row || payload.stageId !== RAID_DONATION_STAGE) return refuse(ctx, name, `stage ${payload.stageId} is no donation boss`, NOT_EXIST);
            const cost = (row.openCost || 0) * payload.days;
            if (g.donation < cost) {
                ctx.report({ev: 'refused', name, why: `the guild's donations ${g.donation} do not pay ${cost}`});
                return {res: account.LACK_OF_CURRENCY};
            }
            g.donation -= cost;
            ctx.report({ev: 'guild', what: 'raidDonationOpen', stageId: payload.stageId, days: payload.days});
            return ok(ctx, {donation: g.donation, stageInfo: {stageId: RAID_DONATION_STAGE, monsterId: RAID_DONATION_MONSTER, leftAttack: 3,
                open: 1, startUtc: '$NOW', closeUtc: `$NOW+${payload.days}d`}});
        },
    },
};

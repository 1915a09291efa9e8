// Arena answers of the game server: the PvP hub's summary ("contents:arena"), the colosseum
// ("colosseum:infoRe", ":rank", ":record", ":refreshRe", ":start") and the fair arena
// ("fairArena:info", ":record", ":reward", ":start") and the no-spell arena ("nospellArena:info",
// ":reward", ":start") and the premium arena ("premiumArena:info", ":ranking", ":record",
// ":bestRecord", ":reward"). The matching of the real-time arenas is the pvp module's; the
// colosseum's end report is the rtends module's.
//
// Strict as the server is: a request whose members are not exactly the ones the server reads
// (names, order, types) is refused with res 1; a colosseum start that names no offered opponent
// (type 1) or no record (type 2) is refused with res 2; a second start before an info request
// likewise. The ranking has 25 players: page 1 holds 20 of them, page 2 the last 5, page 3 none.
//
// Switches (environment): TOV_ARENA_START_REFUSE=CODE answers every colosseum, fair arena and
// no-spell arena start {"res": CODE}; TOV_ARENA_INFO_REFUSE=CODE every colosseum info request;
// the account preset's "nospellEvent" (game/presets.js) runs the no-spell arena's event (the
// lobby reply lists it);
// TOV_NOSPELL_REWARD_REFUSE=CODE answers every no-spell reward claim {"res": CODE};
// TOV_PREMIUM_REWARD_REFUSE=CODE every premium arena daily reward claim.
// The first colosseum info of a run also tells the last season's end with a reward of 100 gems.
// Reports: {"ev":"arena","step":NAME,...} for each answer, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');
const worldContent = require('../world_other');

const presets = require('./presets');
const account = require('./account');

const {me, isInt, keysAre, empty, refuse, bySwitch, hoursFromNow, NOT_EXIST} = require('./checks');

const deck = (unit) => ({skillSymbolId: 1000001, units: [{pos: 1, unit, grade: 1, level: 10, equip: []}], skills: []});
const player = (userId, name, extra) => Object.assign({name, userId, pvpPoint: 1000 + (userId % 100), deck: deck(1001),
    guildId: 0, guildName: ''}, extra);

const state = {offered: [], records: [], started: false, fairWin: 3, fairLose: 1, fairRewardSeq: 0, noSpellRewardSeq: 0,
    premiumDailyReward: 0, seasonEndShown: false, seasonTold: false};

// The last season's end, told once a run with its reward (added to the wallet as it is told).
function colosseumSeasonFinish() {
    if (state.seasonEndShown) return [];
    state.seasonEndShown = true;
    const rewards = [{id: 0, itemId: 2, itemType: 1, freeAmount: 100, paidAmount: 0, groupId: 0, isHotevent: false}];
    account.earnItems(rewards);
    return [{season: 3, ranking: 17, tier: [1, 1], point: [920, 850], rewards}];
}

function colosseumRe() {
    return {point: 850, win: 3, lose: 2, totalWin: 12, totalLose: 7, ranking: 0, tier: 1, rate: -1, bestTier: 1,
        season: 4, remainTime: [2419200, 86400], attackWinRate: '60', defenceWinRate: '40'};
}

function offers() {
    state.offered = [1, 2, 3].map((i) => player(me + 10 + i, `Rival<${i}>`, {id: 9000 + i, state: 0}));
    return state.offered;
}

function colosseumInfo(payload, ctx) {
    const name = 'colosseum:infoRe';
    if (!keysAre(payload, ['userId']) || !isInt(payload.userId)) return refuse(ctx, name, 'not {userId}', 1);
    if (payload.userId !== me) return refuse(ctx, name, 'another player\'s id', 1);
    const code = bySwitch('TOV_ARENA_INFO_REFUSE');
    if (code) return refuse(ctx, name, 'refused by TOV_ARENA_INFO_REFUSE', code);
    state.started = false;
    // A defence lost and open to revenge, and one already avenged.
    state.records = [{id: 7001, point: [-8, 0], state: 0, winType: 0, player: player(me + 50, 'Avenger', {}),
        updateTime: hoursFromNow(-2), remainTime: 3600},
    {id: 7002, point: [-6, 12], state: 1, winType: 0, player: player(me + 51, 'Raider', {}),
        updateTime: hoursFromNow(-5), remainTime: 0}];
    ctx.report({ev: 'arena', step: name});
    // The season's start is told once: the first visit of the run, not every one.
    const seasonStart = state.seasonTold ? [] : [{season: 4, ranking: 0, tier: [1, 1], point: [850, 850], rewards: []}];
    state.seasonTold = true;
    return {res: 0, data: {colosseumRe: colosseumRe(), refresh: {cost: 50, coolTime: 300}, battledata: offers(),
        tierConfirm: [], seasonFinish: colosseumSeasonFinish(), seasonStart}};
}

function colosseumRank(payload, ctx) {
    const name = 'colosseum:rank';
    if (!keysAre(payload, ['page']) || !isInt(payload.page) || payload.page < 1) return refuse(ctx, name, 'not {page}', 1);
    const all = worldContent.current().rankingPlayers || 25;
    const from = (payload.page - 1) * 20;
    const rank = [];
    for (let i = from; i < Math.min(all, from + 20); i++)
        rank.push(player(me + 100 + i, `Ranked${i + 1}`, {ranking: i + 1, guildName: '[b]Guild[/b]'}));
    ctx.report({ev: 'arena', step: name, page: payload.page, rows: rank.length});
    return {res: 0, data: {rank, page: payload.page, my: player(me, 'Me', {ranking: 0})}};
}

function colosseumRecord(payload, ctx) {
    const name = 'colosseum:record';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    ctx.report({ev: 'arena', step: name});
    return {res: 0, data: {records: state.records}};
}

function colosseumRefresh(payload, ctx) {
    const name = 'colosseum:refreshRe';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    ctx.report({ev: 'arena', step: name});
    return {res: 0, data: {refresh: {cost: 0, coolTime: 0}, updateInfos: {items: []}, battledata: offers()}};
}

function colosseumStart(payload, ctx) {
    const name = 'colosseum:start';
    if (!keysAre(payload, ['type', 'id']) || !isInt(payload.type) || !isInt(payload.id))
        return refuse(ctx, name, 'not {type, id}', 1);
    const known = payload.type === 1 ? state.offered.some((o) => o.id === payload.id)
        : payload.type === 2 ? state.records.some((r) => r.id === payload.id) : false;
    if (!known) return refuse(ctx, name, 'no such opponent', 2);
    if (state.started) return refuse(ctx, name, 'a battle already started', 2);
    const code = bySwitch('TOV_ARENA_START_REFUSE');
    if (code) return refuse(ctx, name, 'refused by TOV_ARENA_START_REFUSE', code);
    state.started = true;
    ctx.report({ev: 'arena', step: name, type: payload.type, id: payload.id});
    return {res: 0, data: {}};
}

function fairArena() {
    return {season: 2, point: 1000, win: state.fairWin, lose: state.fairLose, totalWin: 10, totalLose: 4, dailyScore: 0,
        dailyReward: 0, ranking: 0, tier: 1, bestTier: 1, rate: -1, winSuccessive: 0, winStack: 0,
        remainTime: [604800, 300000], remainReward: [0, 0], activeRemainTime: 0, activeStart: hoursFromNow(-1),
        activeEnd: hoursFromNow(5), eventRemainTime: 300000, rewardSeq: state.fairRewardSeq, dodgeCount: 0};
}

function fairInfo(payload, ctx) {
    const name = 'fairArena:info';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    ctx.report({ev: 'arena', step: name});
    return {res: 0, data: {fairArena: fairArena()}};
}

// The fair arena's history: one battle of the player's against a rival whose name carries mark-up.
function fairRecord(payload, ctx) {
    const name = 'fairArena:record';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    ctx.report({ev: 'arena', step: name});
    const record = {id: 8101, players: [recordSide(me, 'Me', 2, 80), recordSide(me + 1, '[b]Rival[/b]', 1, 80)],
        reason: 0, addPoint: 12, createTime: hoursFromNow(-2), winType: 1, mode: 80, ticketId: 't8101',
        version: '3', replayCategory: 'fair', replayName: `${me}-${me + 1}-fair`};
    state.fairSides = record.players.map((p) => p.user);
    return {res: 0, data: {records: [record]}};
}

function fairReward(payload, ctx) {
    const name = 'fairArena:reward';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    state.fairRewardSeq += 1;
    ctx.report({ev: 'arena', step: name, seq: state.fairRewardSeq});
    return {res: 0, data: {fairArena: fairArena(), rewards: []}};
}

function fairStart(payload, ctx) {
    const name = 'fairArena:start';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    const code = bySwitch('TOV_ARENA_START_REFUSE');
    if (code) return refuse(ctx, name, 'refused by TOV_ARENA_START_REFUSE', code);
    ctx.report({ev: 'arena', step: name});
    return {res: 0, data: {}};
}

// The no-spell arena: 4 wins, the first of its two reward steps (1 and 3 wins) not yet claimed.
function noSpellArena() {
    return {season: 1, point: 100, win: 4, lose: 1, totalWin: 4, totalLose: 1, dailyScore: 0, dailyReward: 0, ranking: 0,
        tier: 1, bestTier: 1, rate: -1, winSuccessive: 0, winStack: 0, remainTime: [604800, 300000],
        remainReward: [0, 0], activeRemainTime: 0, activeStart: hoursFromNow(-1), activeEnd: hoursFromNow(5),
        eventRemainTime: 300000, rewardSeq: state.noSpellRewardSeq};
}

function noSpellInfo(payload, ctx) {
    const name = 'nospellArena:info';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    ctx.report({ev: 'arena', step: name});
    return {res: 0, data: {nospellArena: noSpellArena()}};
}

function noSpellReward(payload, ctx) {
    const name = 'nospellArena:reward';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    const code = bySwitch('TOV_NOSPELL_REWARD_REFUSE');
    if (code) return refuse(ctx, name, 'refused by TOV_NOSPELL_REWARD_REFUSE', code);
    if (state.noSpellRewardSeq >= 2) return refuse(ctx, name, 'no step left to claim', 2);
    state.noSpellRewardSeq += 1;
    ctx.report({ev: 'arena', step: name, seq: state.noSpellRewardSeq});
    return {res: 0, data: {nospellArena: noSpellArena(), rewards: [{id: 0, itemId: 1, itemType: 1, freeAmount: 100, paidAmount: 0, groupId: 0, isHotevent: false}]}};
}

function noSpellStart(payload, ctx) {
    const name = 'nospellArena:start';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    const code = bySwitch('TOV_ARENA_START_REFUSE');
    if (code) return refuse(ctx, name, 'refused by TOV_ARENA_START_REFUSE', code);
    ctx.report({ev: 'arena', step: name});
    return {res: 0, data: {}};
}

// The premium arena: tier 1, 3 daily points (the first daily step, 1 point, claimable), 300000 s
// of the season left.
function premiumArena() {
    return {point: 520, win: 5, lose: 2, totalWin: 12, totalLose: 6, dailyScore: 3, dailyReward: state.premiumDailyReward,
        ranking: 7, tier: 1, bestTier: 1, winStack: 2, season: 3, remainTime: [604800, 300000], rate: -1,
        remainReward: [0, 0], battleRewards: []};
}

function rankEntry(userId, rank, name, point) {
    return {userId, portrait: 1001, point, rank, tier: 1, name, exp: 0, guildId: 0, guildName: '', guildmarkIcon: 0,
        guildmarkBackground: 0, userDeck: deck(1001)};
}

function premiumInfo(payload, ctx) {
    const name = 'premiumArena:info';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    ctx.report({ev: 'arena', step: name});
    return {res: 0, data: {premiumArena: premiumArena()}};
}

function premiumRanking(payload, ctx) {
    const name = 'premiumArena:ranking';
    if (!keysAre(payload, ['page']) || !isInt(payload.page) || payload.page < 1)
        return refuse(ctx, name, 'not {page}', 1);
    ctx.report({ev: 'arena', step: name, page: payload.page});
    const top = payload.page === 1 ? [rankEntry(me + 10, 1, 'Champion', 2400), rankEntry(me + 11, 2, 'Runner', 2100)] : [];
    return {res: 0, data: {page: payload.page, myRanking: rankEntry(me, 7, 'Me', 520), ranking: top}};
}

// One side of a recorded battle: a guild and two units of the unit tables' real-time rows.
function recordSide(userId, name, score, mode = 90) {
    const units = [{pos: 1, unit: 1001, grade: 0, level: 12, equip: []}, {pos: 2, unit: 1002, grade: 0, level: 5, equip: []}];
    // The side's profile as the profile request answers it: its name opens it.
    const profile = {mode, changePrice: 300, deck: {skillSymbolId: 1000001, units, skills: []},
        user: {userId, name, exp: 0, portrait: 1001, online: 0, loginDatetime: hoursFromNow(-1), guildName: 'Knights', guildId: 3,
            guildmarkIcon: 1, guildmarkBackground: 1},
        rank: {infos: [0, 0, 0, 0], winTotal: 10, winContinue: 0, winRate: 71, scoreTotal: score}};
    return {guild: {guildId: 3, guildName: 'Knights', guildmarkIcon: 1, guildmarkBackground: 1}, profiles: [profile],
        arena: {score, win: 10, lose: 4, tier: 3, point: 1200, ranking: 5, totalWin: 30, totalLose: 12}, mode,
        user: {userId, name, point: 1200, exp: 0, level: 20, userType: 0,
            userDeck: {skillSymbolId: 1000001, units: [{pos: 1, unit: 1001, grade: 0, level: 12, equip: []},
                {pos: 2, unit: 1002, grade: 0, level: 5, equip: []}], skills: []}}};
}

// The best records: a battle whose replay file the content server holds
// (fixtures/replays/premium/...), and an older one whose file is gone (its replay is a 404).
function bestRecords() {
    const record = (id, replayName, hoursAgo) => ({id, players: [recordSide(me, 'Me', 3), recordSide(me + 1, 'Rival', 1)],
        reason: 0, addPoint: 0, createTime: hoursFromNow(-hoursAgo), winType: 1, mode: 90, ticketId: `t${id}`,
        version: '3', replayCategory: 'premium', replayName});
    return [record(8002, `${me}-${me + 1}-1`, 1), record(8001, 'gone-1', 5)];
}

function premiumRecords(name) {
    return (payload, ctx) => {
        if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
        ctx.report({ev: 'arena', step: name});
        return {res: 0, data: {records: name === 'premiumArena:bestRecord' ? bestRecords() : []}};
    };
}

function premiumReward(payload, ctx) {
    const name = 'premiumArena:reward';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    const code = bySwitch('TOV_PREMIUM_REWARD_REFUSE');
    if (code) return refuse(ctx, name, 'refused by TOV_PREMIUM_REWARD_REFUSE', code);
    if (state.premiumDailyReward >= premiumArena().dailyScore) return refuse(ctx, name, 'no step reached', 2);
    state.premiumDailyReward = premiumArena().dailyScore;
    ctx.report({ev: 'arena', step: name, dailyReward: state.premiumDailyReward});
    return {res: 0, data: {premiumArena: premiumArena(),
        rewards: [{id: 0, itemId: 1, itemType: 1, freeAmount: 100, paidAmount: 0, groupId: 0, isHotevent: false}]}};
}

function contentsArena(payload, ctx) {
    const name = 'contents:arena';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    ctx.report({ev: 'arena', step: name});
    return {res: 0, data: {}};
}

// Another player's premium arena records ("userId" a player of the ranking, "page" from 1).
function premiumCustom(payload, ctx) {
    const name = 'premiumArena:customRecord';
    if (!keysAre(payload, ['userId', 'page']) || !isInt(payload.userId) || !isInt(payload.page) || payload.page < 1)
        return refuse(ctx, name, 'not {userId, page}', 1);
    if (![me, me + 10, me + 11].includes(payload.userId)) return refuse(ctx, name, `no ranked player ${payload.userId}`, NOT_EXIST);
    ctx.report({ev: 'arena', step: name, userId: payload.userId, page: payload.page});
    return {res: 0, data: {records: []}};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('arena.state', () => state);

module.exports = {
    replies: {
        'contents:arena': contentsArena,
        'colosseum:infoRe': colosseumInfo,
        'colosseum:rank': colosseumRank,
        'colosseum:record': colosseumRecord,
        'colosseum:refreshRe': colosseumRefresh,
        'colosseum:start': colosseumStart,
        'fairArena:info': fairInfo,
        'fairArena:record': fairRecord,
        'fairArena:reward': fairReward,
        'fairArena:start': fairStart,
        'nospellArena:info': noSpellInfo,
        'nospellArena:reward': noSpellReward,
        'nospellArena:start': noSpellStart,
        'premiumArena:info': premiumInfo,
        'premiumArena:ranking': premiumRanking,
        'premiumArena:record': premiumRecords('premiumArena:record'),
        'premiumArena:bestRecord': premiumRecords('premiumArena:bestRecord'),
        'premiumArena:reward': premiumReward,
        'premiumArena:customRecord': premiumCustom,
    },
    // The name of a player the arenas list to this player (a colosseum record's attacker, an
    // offered opponent, a fair history's side), or null: the profile answers for them too.
    knownPlayer(userId) {
        const listed = [...(state.records || []).map((r) => r.player), ...(state.offered || []), ...(state.fairSides || [])];
        const found = listed.find((p) => p && p.userId === userId);
        return found ? found.name : null;
    },
    // The no-spell arena's event, when it runs.
    amendLobby(body) {
        if (!presets.account().nospellEvent || !body.data || !Array.isArray(body.data.mainEvents)) return;
        body.data.mainEvents.push({eventId: 2002, startDt: hoursFromNow(-24), endDt: hoursFromNow(24 * 6),
            closeDt: hoursFromNow(24 * 7), leftDuration: 0, forever: false, eventTarget: 0, show: true});
    },
};

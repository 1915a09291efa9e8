// Ranking answers of the game server: the world ranking's summary ("worldRanking:info"), its list
// pages (one event a ranking kind), the story and tower achievement lists and their rewards, and
// the hall of fame ("honorRanking:achieveList", ":arenaList", ":worldRaidList", ":guildBattle",
// ":reward").
//
// Strict as the server is: a request whose members are not exactly the ones the server reads
// (names, order, types) is refused with res 1, a page outside 1 to 5 likewise; a reward already
// claimed, or whose target names no entry or season, is refused with res 2. Every character
// ranking has 25 players: page 1 holds 20 of them, page 2 the last 5, the later pages none.
//
// Switches (environment): TOV_RANKING_REWARD_REFUSE=CODE answers every reward claim {"res": CODE}.
// Reports: {"ev":"ranking","step":NAME,...} for each answer, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const account = require('./account');
const guild = require('./guild');

const {isInt, keysAre, empty, refuse, bySwitch} = require('./checks');

const user = (i, extra) => Object.assign({userId: 800000 + i, name: i === 1 ? '[b]Top[/b]' : `Ranker${i}`, exp: 0,
    portrait: 0, guildId: i % 2 ? 0 : 3000 + i, guildName: i % 2 ? '' : `Guild${i}`, guildmarkIcon: 1,
    guildmarkBackground: 1}, extra);

const state = {claimedStages: new Set([1010001]), claimedFame: new Set()};

// A claim's gems, paid into the account as it is answered, so the next balance shows them.
const gems = (n) => {
    const items = [{id: 0, itemId: 2, itemType: 1, freeAmount: n, paidAmount: 0, groupId: 0, isHotevent: false}];
    account.earnItems(items);
    return {items};
};

function info(payload, ctx) {
    const name = 'worldRanking:info';
    if (!empty(payload)) return refuse(ctx, name, 'not {}', 1);
    ctx.report({ev: 'ranking', step: name});
    const top = (value) => ({user: user(1), value});
    return {res: 0, data: {guild: {id: 3002, name: 'Guild2', point: 12000, markIcon: 1, markBackground: 1},
        arena: top(2100), colosseum: top(1800), tower: top(42), normal: top(1010003), mayhem: top(900),
        symbolDungeon: top(77), worldRaid1: top(12), worldRaid2: top(9)}};
}

// The story stage a ranker has reached: the story's stages (1010001-1010003), the higher ranks
// the further on.
const storyStageOfRank = (rank) => 1010000 + Math.max(1, 3 - Math.floor((rank - 1) / 8));

// A character ranking page: its rows under "rankers" with the kind's value key.
function characterPage(name, valueKey, mine) {
    return (payload, ctx, extraKeys = []) => {
        const keys = [...extraKeys, 'page'];
        if (!keysAre(payload, keys) || keys.some((k) => !isInt(payload[k]))) return refuse(ctx, name, `not {${keys}}`, 1);
        if (payload.page < 1 || payload.page > 5) return refuse(ctx, name, 'page outside 1 to 5', 1);
        const from = (payload.page - 1) * 20;
        const rankers = [];
        // The rows arrive out of order; the list orders them by rank.
        for (let i = Math.min(25, from + 20); i > from; i--) rankers.push(Object.assign({ranking: i, user: user(i)},
            {[valueKey]: valueKey === 'stageId' ? storyStageOfRank(i) : 5000 - i * 10}));
        ctx.report({ev: 'ranking', step: name, page: payload.page, rows: rankers.length});
        return {res: 0, data: Object.assign({rankers, page: payload.page}, mine)};
    };
}

const withStage = (fn) => (payload, ctx) => fn(payload, ctx, ['stageId']);

function guildPage(payload, ctx) {
    const name = 'worldRanking:guildPoint';
    if (!keysAre(payload, ['page']) || !isInt(payload.page)) return refuse(ctx, name, 'not {page}', 1);
    if (payload.page < 1 || payload.page > 5) return refuse(ctx, name, 'page outside 1 to 5', 1);
    const ranking = payload.page > 1 ? [] : [2, 1, 3].map((r) => ({rank: r, id: 3000 + r, name: `Guild${r}`,
        masterUserId: 800000 + r, masterName: `Master${r}`, point: 10000 - r * 100, markIcon: 1, markBackground: 1}));
    ctx.report({ev: 'ranking', step: name, page: payload.page, rows: ranking.length});
    return {res: 0, data: {ranking, myGuild: {id: 0}}};
}

function guildBattlePage(payload, ctx) {
    const name = 'worldRanking:guildBattle';
    if (!keysAre(payload, ['page']) || !isInt(payload.page)) return refuse(ctx, name, 'not {page}', 1);
    const rankers = [{id: 3001, name: 'Guild1', markIcon: 1, markBackground: 1,
        ranking: {rank: 1, seasonId: 2, guildId: 3001, matchGroup: payload.page, totalPoint: 900, totalScore: 10}}];
    ctx.report({ev: 'ranking', step: name, page: payload.page, rows: rankers.length});
    // The player's own guild has no war record: its row stands empty, as the guild list's "myGuild".
    const my = {id: 0, name: '', markIcon: 0, markBackground: 0,
        ranking: {rank: 0, seasonId: 2, guildId: 0, matchGroup: 0, totalPoint: 0, totalScore: 0}};
    return {res: 0, data: {rankers, my, maxGroup: 2, matchGroup: 1}};
}

const stageEntries = (base) => [1, 2, 3].map((i) => ({id: base + i, stageId: 1010000 + i,
    reward: state.claimedStages.has(1010000 + i) ? 1 : 0, rewardGroupId: 0, user: user(i)}));

function achieve(name) {
    return (payload, ctx) => {
        if (!empty(payload)) return refuse(ctx, name, 'not {}', 1);
        ctx.report({ev: 'ranking', step: name});
        return {res: 0, data: {achieveUsers: stageEntries(name.includes('tower') ? 600 : 500)}};
    };
}

function stageReward(name) {
    return (payload, ctx) => {
        if (!keysAre(payload, ['stageId']) || !isInt(payload.stageId)) return refuse(ctx, name, 'not {stageId}', 1);
        const code = bySwitch('TOV_RANKING_REWARD_REFUSE');
        if (code) return refuse(ctx, name, 'refused by TOV_RANKING_REWARD_REFUSE', code);
        if (!stageEntries(0).some((e) => e.stageId === payload.stageId)) return refuse(ctx, name, 'no such stage', 2);
        if (state.claimedStages.has(payload.stageId)) return refuse(ctx, name, 'already claimed', 2);
        state.claimedStages.add(payload.stageId);
        ctx.report({ev: 'ranking', step: name, stageId: payload.stageId});
        return {res: 0, data: {reward: gems(10), stageId: payload.stageId}};
    };
}

const PVE_MODES = [10, 30];
const ARENA_MODES = [70, 80, 90, 130];
const SEASON = 5;

function achieveList(payload, ctx) {
    const name = 'honorRanking:achieveList';
    if (!keysAre(payload, ['mode']) || !PVE_MODES.includes(payload.mode)) return refuse(ctx, name, 'not {mode: 10|30}', 1);
    ctx.report({ev: 'ranking', step: name, mode: payload.mode});
    const entries = stageEntries(payload.mode * 100).map((e) => Object.assign(e,
        {reward: state.claimedFame.has(`${payload.mode}:${e.stageId}`) || e.stageId === 1010001 ? 1 : 0}));
    return {res: 0, data: {achieveUsers: entries}};
}

function symbolAchieve(payload, ctx) {
    const name = 'worldRanking:symbolDungeonAchieve';
    if (!empty(payload)) return refuse(ctx, name, 'not {}', 1);
    ctx.report({ev: 'ranking', step: name});
    return {res: 0, data: {achieveUsers: []}};
}

// A symbol dungeon achievement's reward, by its point: the achievement list has no entry, so
// every point names none.
function symbolReward(payload, ctx) {
    const name = 'worldRanking:symbolDungeonReward';
    if (!keysAre(payload, ['point']) || !isInt(payload.point)) return refuse(ctx, name, 'not {point}', 1);
    const code = bySwitch('TOV_RANKING_REWARD_REFUSE');
    if (code) return refuse(ctx, name, 'refused by TOV_RANKING_REWARD_REFUSE', code);
    return refuse(ctx, name, `no symbol dungeon achievement of point ${payload.point}`, 2);
}

function arenaList(payload, ctx) {
    const name = 'honorRanking:arenaList';
    if (!keysAre(payload, ['mode', 'day', 'season']) || !['mode', 'day', 'season'].every((k) => isInt(payload[k])) ||
        !ARENA_MODES.includes(payload.mode)) return refuse(ctx, name, 'not {mode, day, season}', 1);
    if (payload.season !== 0 && payload.season !== SEASON) return refuse(ctx, name, 'no such season', 2);
    ctx.report({ev: 'ranking', step: name, mode: payload.mode, season: payload.season});
    const claimed = state.claimedFame.has(`${payload.mode}:${SEASON}`);
    const achieveRankers = [2, 1, 3].map((r) => ({id: 70 + r, reward: r === 1 && claimed ? 1 : 0, rewardGroupId: 0,
        user: user(r), achieveId: payload.mode, ranking: r, like: 4 - r}));
    return {res: 0, data: {season: SEASON, achieveRankers}};
}

function worldRaidList(payload, ctx) {
    const name = 'honorRanking:worldRaidList';
    if (!keysAre(payload, ['day']) || ![1, 2].includes(payload.day)) return refuse(ctx, name, 'not {day: 1|2}', 1);
    ctx.report({ev: 'ranking', step: name, day: payload.day});
    // No season has ended yet for the night slot.
    if (payload.day === 2) return {res: 0, data: {season: 0}};
    return {res: 0, data: {season: SEASON, like: 1, reward: 0, rewardGroupId: 0,
        achieveUsers: [{user: user(1), hpStep: 12, ranking: 1}]}};
}

function guildBattleList(payload, ctx) {
    const name = 'honorRanking:guildBattle';
    if (!empty(payload)) return refuse(ctx, name, 'not {}', 1);
    ctx.report({ev: 'ranking', step: name});
    // Last season's guild war: two guilds of the world on top, whose information a row's guild
    // button asks the guild answers for.
    const ranking = [302, 304].map(require('../world_other').guildId).map((id, i) => {
        const g = guild.guildHeader(id);
        return {id: g.id, name: g.name, markIcon: g.markIcon, markBackground: g.markBackground,
            ranking: {rank: i + 1, seasonId: SEASON, guildId: g.id, matchGroup: 1, totalPoint: 900 - 100 * i, totalScore: 50 - i}};
    });
    return {res: 0, data: {season: SEASON, like: 2, reward: false, rewardGroupId: 0, ranking}};
}

function fameReward(payload, ctx) {
    const name = 'honorRanking:reward';
    if (!keysAre(payload, ['mode', 'targetId']) || !isInt(payload.mode) || !isInt(payload.targetId))
        return refuse(ctx, name, 'not {mode, targetId}', 1);
    const code = bySwitch('TOV_RANKING_REWARD_REFUSE');
    if (code) return refuse(ctx, name, 'refused by TOV_RANKING_REWARD_REFUSE', code);
    const key = `${payload.mode}:${payload.targetId}`;
    const known = PVE_MODES.includes(payload.mode) ? stageEntries(0).some((e) => e.stageId === payload.targetId)
        : [...ARENA_MODES, 150].includes(payload.mode) && payload.targetId === SEASON;
    if (!known) return refuse(ctx, name, 'no such entry or season', 2);
    if (state.claimedFame.has(key) || (PVE_MODES.includes(payload.mode) && payload.targetId === 1010001))
        return refuse(ctx, name, 'already claimed', 2);
    state.claimedFame.add(key);
    ctx.report({ev: 'ranking', step: name, mode: payload.mode, targetId: payload.targetId});
    return {res: 0, data: {reward: gems(20), updateAlerts: [{id: 10352, value: 0}]}};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('ranking.state', () => state);

module.exports = {
    replies: {
        'worldRanking:info': info,
        'worldRanking:guildPoint': guildPage,
        'worldRanking:normalBattlePower': characterPage('worldRanking:normalBattlePower', 'battlePower',
            {myRanking: 0, myBattlePower: 1200}),
        'worldRanking:towerBattlePower': characterPage('worldRanking:towerBattlePower', 'battlePower',
            {myRanking: 0, myBattlePower: 1100}),
        'worldRanking:towerStage': withStage(characterPage('worldRanking:towerStage', 'stageId',
            {myRanking: 0, myStageId: 3})),
        'worldRanking:normalStage': characterPage('worldRanking:normalStage', 'stageId',
            {myRanking: 30, myStageId: 1010003}),
        'worldRanking:colosseum': characterPage('worldRanking:colosseum', 'value', {my: {ranking: 0, value: 850}}),
        'worldRanking:premiumArena': characterPage('worldRanking:premiumArena', 'value', {my: {ranking: 0, value: 0}}),
        'worldRanking:mayhemArena': characterPage('worldRanking:mayhemArena', 'value', {my: {ranking: 0, value: 0}}),
        'worldRanking:worldRaid': withStage(characterPage('worldRanking:worldRaid', 'hpStep',
            {my: {ranking: 0, hpStep: 0}})),
        'worldRanking:symbolDungeon': characterPage('worldRanking:symbolDungeon', 'stageId',
            {myRanking: 0, myPoint: 0}),
        'worldRanking:guildBattle': guildBattlePage,
        'worldRanking:normalStageAchieve': achieve('worldRanking:normalStageAchieve'),
        'worldRanking:towerStageAchieve': achieve('worldRanking:towerStageAchieve'),
        'worldRanking:normalReward': stageReward('worldRanking:normalReward'),
        'worldRanking:towerReward': stageReward('worldRanking:towerReward'),
        'worldRanking:symbolDungeonAchieve': symbolAchieve,
        'worldRanking:symbolDungeonReward': symbolReward,
        'honorRanking:achieveList': achieveList,
        'honorRanking:arenaList': arenaList,
        'honorRanking:worldRaidList': worldRaidList,
        'honorRanking:guildBattle': guildBattleList,
        'honorRanking:reward': fameReward,
    },
};

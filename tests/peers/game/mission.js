// Mission answers of the game server: the daily, weekly and gem missions' collections
// ("dailyMission:reward", "dailyMission:rewardAll", "dailyMission:pointReward", the weekly three,
// "gemMission:reward", "gemMission:rewardAll"), the achievements' and the guide quest's
// ("achievementMission:reward", "achievementMission:rewardAll", "guideMission:reward",
// "guideMission:rewardAll").
//
// The player's missions at the start of a run (state 2: ready to collect, 1: in progress):
// daily 100 (ready, 5 points), 106 and 108 (ready, 5 points each), 104 (in progress); weekly 101
// (ready, 7 points); gem 106 (daily, ready), 107 (monthly, ready). Point milestones: daily 100 (the
// table's box row, which the client sends) and 9001, 10 points each; weekly 9101 (7 points).
// Achievements: 200 collected to step 1 and ready to step 3 (one
// collection pays both and answers step 3), 201 ready at step 1. Guide: 102 ready, 103 in
// progress, day 1's completion 109 ready after 102. The points and states live for the run.
//
// Strict as the server is: a request whose members are missing, out of order (the daily and
// weekly single collections are {userId, missionGroupid}; the gem one {missionGroupId}, capital
// I; the collect-alls {missionGroupIds}) or of the wrong type, or for another player, is refused
// with res 1; a mission that is not ready, or a milestone not reached or taken, with res 2.
// Every collection pays 10 gems a mission.
//
// Pushes: with TOV_MISSION_PUSH_RESET=1 a daily single collection's answer is followed by the
// day's reset ("dailyMission:resetNfy"); a daily point milestone's answer by the progress of
// daily 104 ("dailyMission:update"). Reports: {"ev":"missionReward","name":N,"groups":[...]},
// {"ev":"refused","name":N,"why":W}.
// On the second world (world_other.js) the missions' groups have other ids: the requests are read
// and the answers and the login's lists written in that world's, the module keeps the present ones.
'use strict';

const world = require('../world');
const worldContent = require('../world_other');

const { isInt, keysAre } = require('./checks');

const account = require('./account');

const fs = require('fs');
const path = require('path');

const login = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'login.json'), 'utf8')).data.user.userdata;

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};
// A reward body is built only for a paid collection: building it pays the wallet
// (game/account.js), so a later login shows the gems.
const gems = (n) => {
    account.earn('gem', 10 * n);
    return {items: [{type: 1, itemId: 2, freeAmount: 10 * n, paidAmount: 0}], costumes: []};
};

const lists = {
    daily: {missions: new Map([[100, {state: 2, points: 5}], [106, {state: 2, points: 5}], [108, {state: 2, points: 5}],
                               [104, {state: 1, points: 5}]]),
            milestones: new Map([[100, 10], [9001, 10]]), points: 0, taken: new Set(), key: 'dailyMissionPoint'},
    weekly: {missions: new Map([[101, {state: 2, points: 7}]]), milestones: new Map([[9101, 7]]), points: 0,
             taken: new Set(), key: 'weeklyMissionPoint'},
};
const gem = new Map([[106, 2], [107, 2]]);
// Achievements: group -> {step: last collected, ready: the last step that may be collected}.
const achievements = new Map([[200, {step: 1, ready: 3}], [201, {step: 0, ready: 1}]]);
// Guide missions: group -> state; 102 is ready. 109 completes day 1, whose only guide mission is
// 102: it is ready once 102 is collected.
const guide = new Map([[102, 2], [103, 1], [109, 1]]);
const guideDayOne = [102];
const guideCollected = (g) => {
    guide.set(g, 0);
    if (guideDayOne.every((m) => guide.get(m) === 0) && guide.get(109) === 1) guide.set(109, 2);
};

function single(kind, event) {
    return (payload, ctx) => {
        if (!keysAre(payload, ['userId', 'missionGroupid']) || payload.userId !== login.userId ||
            !isInt(payload.missionGroupid))
            return refuse(ctx, event, 'the request is not {userId, missionGroupid}', 1);
        const l = lists[kind];
        const m = l.missions.get(payload.missionGroupid);
        if (!m || m.state !== 2) return refuse(ctx, event, `mission ${payload.missionGroupid} is not ready`, 2);
        m.state = 0;
        l.points += m.points;
        ctx.report({ev: 'missionReward', name: event, groups: [payload.missionGroupid]});
        const body = {res: 0, data: {missionGroupid: payload.missionGroupid, [l.key]: l.points, reward: gems(1)}};
        if (kind === 'daily' && process.env.TOV_MISSION_PUSH_RESET === '1') {
            for (const x of l.missions.values()) x.state = 1;
            l.points = 0;
            body.$then = [{event: 'dailyMission:resetNfy', after: 20, body: {res: 0, data: {dailyMissionReset: 'null'}}}];
        }
        return body;
    };
}

function all(kind, event) {
    return (payload, ctx) => {
        if (!keysAre(payload, ['missionGroupIds']) || !Array.isArray(payload.missionGroupIds) ||
            !payload.missionGroupIds.every(isInt) || payload.missionGroupIds.length === 0)
            return refuse(ctx, event, 'the request is not {missionGroupIds: [ids]}', 1);
        const l = lists[kind];
        const ready = payload.missionGroupIds.filter((g) => l.missions.has(g) && l.missions.get(g).state === 2);
        if (ready.length !== payload.missionGroupIds.length) return refuse(ctx, event, 'a mission is not ready', 2);
        const missions = ready.map((g) => {
            l.missions.get(g).state = 0;
            l.points += l.missions.get(g).points;
            return {missionGroupid: g, [l.key]: l.points};
        });
        ctx.report({ev: 'missionReward', name: event, groups: ready});
        const data = {missions, reward: gems(ready.length)};
        if (kind === 'daily') Object.assign(data, {guideMissionCategory: 2, guideMissionDays: 3});
        return {res: 0, data};
    };
}

function point(kind, event) {
    return (payload, ctx) => {
        if (!keysAre(payload, ['userId', 'missionGroupid']) || payload.userId !== login.userId ||
            !isInt(payload.missionGroupid))
            return refuse(ctx, event, 'the request is not {userId, missionGroupid}', 1);
        const l = lists[kind];
        const need = l.milestones.get(payload.missionGroupid);
        if (need === undefined || l.points < need || l.taken.has(payload.missionGroupid))
            return refuse(ctx, event, `milestone ${payload.missionGroupid} is not open`, 2);
        l.taken.add(payload.missionGroupid);
        ctx.report({ev: 'missionReward', name: event, groups: [payload.missionGroupid]});
        const body = {res: 0, data: {missionGroupid: payload.missionGroupid, reward: gems(1)}};
        if (kind === 'daily')
            body.$then = [{event: 'dailyMission:update', after: 0,
                           body: {res: 0, data: {missionGroupid: 104, missionCount: 3, receiveReward: 2}}}];
        return body;
    };
}

function gemReward(payload, ctx) {
    if (!keysAre(payload, ['missionGroupId']) || !isInt(payload.missionGroupId))
        return refuse(ctx, 'gemMission:reward', 'the request is not {missionGroupId}', 1);
    if (gem.get(payload.missionGroupId) !== 2)
        return refuse(ctx, 'gemMission:reward', `gem mission ${payload.missionGroupId} is not ready`, 2);
    gem.set(payload.missionGroupId, 0);
    ctx.report({ev: 'missionReward', name: 'gemMission:reward', groups: [payload.missionGroupId]});
    account.earn('gem', 10);
    return {res: 0, data: {missionGroupId: payload.missionGroupId,
                           reward: [{id: 1, itemId: 2, itemType: 1, freeAmount: 10, paidAmount: 0, groupId: 0, isHotevent: false}]}};
}

function gemAll(payload, ctx) {
    if (!keysAre(payload, ['missionGroupIds']) || !Array.isArray(payload.missionGroupIds) ||
        !payload.missionGroupIds.every(isInt))
        return refuse(ctx, 'gemMission:rewardAll', 'the request is not {missionGroupIds: [ids]}', 1);
    if (!payload.missionGroupIds.every((g) => gem.get(g) === 2))
        return refuse(ctx, 'gemMission:rewardAll', 'a gem mission is not ready', 2);
    for (const g of payload.missionGroupIds) gem.set(g, 0);
    ctx.report({ev: 'missionReward', name: 'gemMission:rewardAll', groups: payload.missionGroupIds});
    account.earn('gem', 10 * payload.missionGroupIds.length);
    return {res: 0, data: {missionGroupIds: payload.missionGroupIds,
                           reward: payload.missionGroupIds.map((g, i) => ({id: i + 1, itemId: 2, itemType: 1,
                                                                           freeAmount: 10, paidAmount: 0, groupId: 0, isHotevent: false}))}};
}

// An achievement collection asks for the step after the one last collected; the server pays
// every ready step at once and answers the last one.
function achievementStep(ctx, event, group, seq) {
    const a = achievements.get(group);
    if (!a || seq !== a.step + 1 || a.ready < seq) return {why: `achievement ${group} step ${seq} is not ready`};
    a.step = a.ready;
    return {rewardSeq: a.step};
}

function achievementReward(payload, ctx) {
    const event = 'achievementMission:reward';
    if (!keysAre(payload, ['userId', 'missionGroupid', 'seq']) || payload.userId !== login.userId ||
        !isInt(payload.missionGroupid) || !isInt(payload.seq))
        return refuse(ctx, event, 'the request is not {userId, missionGroupid, seq}', 1);
    const r = achievementStep(ctx, event, payload.missionGroupid, payload.seq);
    if (r.why) return refuse(ctx, event, r.why, 2);
    ctx.report({ev: 'missionReward', name: event, groups: [payload.missionGroupid]});
    return {res: 0, data: {missionGroupid: payload.missionGroupid, rewardSeq: r.rewardSeq, reward: gems(1)}};
}

function achievementAll(payload, ctx) {
    const event = 'achievementMission:rewardAll';
    const entryOk = (e) => keysAre(e, ['missionGroupid', 'seq']) && isInt(e.missionGroupid) && isInt(e.seq);
    if (!keysAre(payload, ['list']) || !Array.isArray(payload.list) || !payload.list.every(entryOk))
        return refuse(ctx, event, 'the request is not {list: [{missionGroupid, seq}]}', 1);
    const missions = [];
    for (const e of payload.list) {
        const r = achievementStep(ctx, event, e.missionGroupid, e.seq);
        if (r.why) return refuse(ctx, event, r.why, 2);
        missions.push({missionGroupid: e.missionGroupid, rewardSeq: r.rewardSeq});
    }
    ctx.report({ev: 'missionReward', name: event, groups: missions.map((x) => x.missionGroupid)});
    return {res: 0, data: {missions, reward: gems(missions.length)}};
}

// The guide's collections answer a reward object {items, costumes}; the single one names no guide
// category or day (the client keeps its own), the collect-all moves the guide to day 2.
function guideReward(payload, ctx) {
    const event = 'guideMission:reward';
    if (!keysAre(payload, ['userId', 'missionGroupid']) || payload.userId !== login.userId ||
        !isInt(payload.missionGroupid))
        return refuse(ctx, event, 'the request is not {userId, missionGroupid}', 1);
    if (guide.get(payload.missionGroupid) !== 2) return refuse(ctx, event, `guide mission ${payload.missionGroupid} is not ready`, 2);
    guideCollected(payload.missionGroupid);
    ctx.report({ev: 'missionReward', name: event, groups: [payload.missionGroupid]});
    return {res: 0, data: {missionGroupid: payload.missionGroupid, reward: gems(1)}};
}

function guideAll(payload, ctx) {
    const event = 'guideMission:rewardAll';
    if (!keysAre(payload, ['missionGroupids']) || !Array.isArray(payload.missionGroupids) ||
        !payload.missionGroupids.every(isInt))
        return refuse(ctx, event, 'the request is not {missionGroupids: [ids]}', 1);
    if (!payload.missionGroupids.every((g) => guide.get(g) === 2)) return refuse(ctx, event, 'a guide mission is not ready', 2);
    for (const g of payload.missionGroupids) guideCollected(g);
    ctx.report({ev: 'missionReward', name: event, groups: payload.missionGroupids});
    return {res: 0, data: {guideMissionCategory: 1, guideMissionDays: 2,
                           missions: payload.missionGroupids.map((g) => ({missionGroupid: g})), reward: gems(1)}};
}

// The members that name a mission group, in the requests, the answers and the login.
const GROUP_KEYS = ['missionGroupid', 'missionGroupId', 'missionGroupIds', 'missionGroupids'];
const toWorld = (value) => worldContent.turned(value, GROUP_KEYS, (n) => worldContent.id('mission', n));
const fromWorld = (value) => worldContent.turned(value, GROUP_KEYS, (n) => worldContent.presentId('mission', n));
// An answer of this world's ids to a request of this world's ids.
const inWorld = (reply) => (payload, ctx) => (worldContent.current().ids ? toWorld(reply(fromWorld(payload), ctx)) : reply(payload, ctx));

// What the account holds is kept in the world (../world.js) across runs.
world.keep('mission.lists', () => lists);
world.keep('mission.gem', () => gem);
world.keep('mission.achievements', () => achievements);
world.keep('mission.guide', () => guide);

module.exports = {
    // A later login shows the daily and guide missions collected before as collected (0), the
    // others as the fixture has them.
    amendLogin(body) {
        const rows = body && body.data && body.data.dailyMission;
        if (Array.isArray(rows)) {
            for (const r of rows) {
                const m = lists.daily.missions.get(r.missionGroupid);
                if (m && m.state === 0) r.receiveReward = 0;
            }
        }
        const guideRows = body && body.data && body.data.guideMission;
        if (Array.isArray(guideRows)) {
            for (const r of guideRows)
                if (guide.get(r.missionGroupid) === 0) r.receiveReward = 0;
            // A day's completion reward collected before is listed too, so it is not offered again.
            for (const [g, state] of guide)
                if (state === 0 && !guideRows.some((r) => r.missionGroupid === g))
                    guideRows.push({missionGroupid: g, missionCount: 1, receiveReward: 0});
        }
        if (!worldContent.current().ids) return;
        for (const key of ['dailyMission', 'guideMission'])
            if (Array.isArray(body.data[key])) body.data[key] = toWorld(body.data[key]);
    },
    replies: {
        'dailyMission:reward': inWorld(single('daily', 'dailyMission:reward')),
        'dailyMission:rewardAll': inWorld(all('daily', 'dailyMission:rewardAll')),
        'dailyMission:pointReward': inWorld(point('daily', 'dailyMission:pointReward')),
        'weeklyMission:reward': inWorld(single('weekly', 'weeklyMission:reward')),
        'weeklyMission:rewardAll': inWorld(all('weekly', 'weeklyMission:rewardAll')),
        'weeklyMission:pointReward': inWorld(point('weekly', 'weeklyMission:pointReward')),
        'gemMission:reward': inWorld(gemReward),
        'gemMission:rewardAll': inWorld(gemAll),
        'achievementMission:reward': inWorld(achievementReward),
        'achievementMission:rewardAll': inWorld(achievementAll),
        'guideMission:reward': inWorld(guideReward),
        'guideMission:rewardAll': inWorld(guideAll),
    },
};

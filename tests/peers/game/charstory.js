// Character story answers of the game server: "charStory:info" (the player's stories and how far
// each has come), "charStory:unsetNew" (a story seen), "charStory:reward" (a reward or story
// chapter settled) and "charStory:battleEnd" (a battle chapter's end report).
//
// The stories come from fixtures/tables/dungeon.json ("characterStory", "characterStage"); the
// reply also lists story 399, which the tables do not know (the client leaves it out). Story 301
// starts at its normal chapter 2 (chapter 1 settled), the others at chapter 1. The progress lives
// for the run. Every lobby entry lists the stories still new of the units the account owns.
//
// A battle end names its story by the chapter's group ("storyId" is the normal or the challenge
// group of the story, as the battle reports it); the reward request names the story itself.
//
// Strict as the server is: a request whose members are missing, out of order or of the wrong
// type is refused with res 1; a story the player does not have, a chapter beyond the story's
// progress or of the wrong kind (a battle end for a reward chapter, a reward for a battle
// chapter) with res 2; a chapter settled twice with res 3. A won end report of the story's
// current chapter moves the story on; its reward is 100 gold and 10 experience, and a daily
// mission push follows it: group 100 counts one more ("dailyMission:update", 50 ms after).
//
// Switches (environment): TOV_CHARSTORY_END_REFUSE=CODE answers every end report {"res": CODE}.
// Reports: {"ev":"charStoryInfo"}, {"ev":"charStoryEnd","story":S,"seq":Q,"mode":M,"win":W},
// {"ev":"charStoryReward","story":S,"seq":Q,"mode":M}, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');
const worldContent = require('../world_other');

const { isInt, keysAre } = require('./checks');

const account = require('./account');

const fs = require('fs');
const path = require('path');

const tables = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'tables', 'dungeon.json'), 'utf8'));
const storyRows = tables.characterStory || [];
const stageRows = tables.characterStage || [];

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};

// story id -> {normalSeq, challengeSeq, newMark}
const progress = new Map(storyRows.map((r) => [r.id, {normalSeq: r.id === 301 ? 2 : 1, challengeSeq: 1, newMark: true}]));
const settled = new Set();  // "story:mode:seq"
let missionCount = 0;

function info(r) {
    const p = progress.get(r.id);
    return {id: r.id, type: r.type, normalGroupId: r.normalModeGroupId, challengeGroupId: r.challengeModeGroupId,
            unitCondition: r.unitCondition, normalSeq: p.normalSeq, challengeSeq: p.challengeSeq,
            normalRewardGroupId: 0, challengeRewardGroupId: 0, isEnd: 0, newMark: p.newMark ? 1 : 0};
}

// The stage row a request names, or why it may not be played. byGroup: storyId is the group of
// the chapter's mode.
function chapterOf(storyId, mode, seq, byGroup) {
    const row = byGroup
        ? storyRows.find((r) => (mode === 1 ? r.challengeModeGroupId : r.normalModeGroupId) === storyId)
        : storyRows.find((r) => r.id === storyId);
    if (!row) return {why: byGroup ? `no story has the ${mode === 1 ? 'challenge' : 'normal'} group ${storyId}` : `no story ${storyId}`};
    if (mode === 100 && row.type !== 100) return {why: `story ${storyId} is no infinity story`};
    const group = mode === 1 ? row.challengeModeGroupId : row.normalModeGroupId;
    const stage = stageRows.find((s) => s.groupId === group && s.seq === seq);
    if (!stage) return {why: `story ${storyId} has no chapter ${seq} in mode ${mode}`};
    const p = progress.get(row.id);
    if (seq > (mode === 1 ? p.challengeSeq : p.normalSeq)) return {why: `chapter ${seq} of story ${row.id} is not open`};
    return {row, stage, p};
}

function battleEnd(payload, ctx) {
    if (!keysAre(payload, ['iswin', 'storyId', 'seq', 'mode']) || ![0, 1].includes(payload.iswin) ||
        ![payload.storyId, payload.seq].every(isInt) || ![0, 1, 100].includes(payload.mode))
        return refuse(ctx, 'charStory:battleEnd', 'the request is not {iswin, storyId, seq, mode}', 1);
    ctx.report({ev: 'charStoryEnd', story: payload.storyId, seq: payload.seq, mode: payload.mode,
                win: payload.iswin === 1});
    const refuseCode = Number(process.env.TOV_CHARSTORY_END_REFUSE || 0);
    if (refuseCode) return {res: refuseCode, data: {}};
    const c = chapterOf(payload.storyId, payload.mode, payload.seq, true);
    if (c.why) return refuse(ctx, 'charStory:battleEnd', c.why, 2);
    if (c.stage.rewardCondition !== 2) return refuse(ctx, 'charStory:battleEnd', 'the chapter is no battle', 2);
    const won = payload.iswin === 1;
    const current = payload.mode === 1 ? c.p.challengeSeq : c.p.normalSeq;
    const first = won && payload.seq === current;
    if (first) {
        if (payload.mode === 1) c.p.challengeSeq += 1;
        else c.p.normalSeq += 1;
    }
    const gained = first ? 10 : 0;
    // What the next login and lobby entries of this run answer.
    const user = ctx.data.replies.login.data.user.userdata;
    const lobby = ctx.data.replies.lobby && ctx.data.replies.lobby.data;
    user.exp += gained;
    if (first) account.earn('gold', 100);
    // The day's attendance was shown at the login: the lobby entry after the battle does not pop
    // it again (it would take the way back to the stories out of the lobby's queue).
    for (const a of (lobby && lobby.attendance) || []) a.popUp = 0;
    const exp = user.exp;
    const body = {
        res: 0,
        data: {
            reward: {id: c.row.id, mode: payload.mode, seq: payload.seq, rewardExp: gained, afterExp: exp,
                     levelUpItems: {items: [], costumes: []},
                     reward: {items: first ? [{type: 1, itemId: 1, freeAmount: 100, paidAmount: 0}] : [], costumes: []},
                     tickets: []},
        },
    };
    if (won) {
        missionCount += 1;
        body.$then = [{event: 'dailyMission:update', after: 50,
                       body: {res: 0, data: {missionGroupid: worldContent.id('mission', 100), missionCount, receiveReward: 1}}}];
    }
    return body;
}

function reward(payload, ctx) {
    if (!keysAre(payload, ['storyId', 'seq', 'mode']) || ![payload.storyId, payload.seq].every(isInt) ||
        ![0, 1].includes(payload.mode))
        return refuse(ctx, 'charStory:reward', 'the request is not {storyId, seq, mode}', 1);
    const c = chapterOf(payload.storyId, payload.mode, payload.seq, false);
    if (c.why) return refuse(ctx, 'charStory:reward', c.why, 2);
    if (c.stage.rewardCondition === 2) return refuse(ctx, 'charStory:reward', 'the chapter is a battle', 2);
    const key = `${payload.storyId}:${payload.mode}:${payload.seq}`;
    if (settled.has(key)) return refuse(ctx, 'charStory:reward', 'the chapter is settled', 3);
    settled.add(key);
    const current = payload.mode === 1 ? c.p.challengeSeq : c.p.normalSeq;
    if (payload.seq === current) {
        if (payload.mode === 1) c.p.challengeSeq += 1;
        else c.p.normalSeq += 1;
    }
    ctx.report({ev: 'charStoryReward', story: payload.storyId, seq: payload.seq, mode: payload.mode});
    return {
        res: 0,
        data: {
            reward: {id: payload.storyId, mode: payload.mode, seq: payload.seq, rewardExp: 0, afterExp: ctx.data.replies.login.data.user.userdata.exp,
                     levelUpItems: {items: [], costumes: []},
                     reward: {items: [{type: 1, itemId: 1, freeAmount: 50, paidAmount: 0}], costumes: []}, tickets: []},
        },
    };
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('charstory.progress', () => progress);
world.keep('charstory.settled', () => settled);
world.keep('charstory.missionCount', () => missionCount, (v) => (missionCount = v));

// The lobby's pending new stories: each normal story of a unit the account owns whose new mark
// the player has not cleared ("charStory:unsetNew", sent on entering one of its chapters). The
// field is left out when none is pending, so the client keeps what it knows.
function amendLobby(body, ctx) {
    if (!body || !body.data) return;
    const user = ctx.data.replies.login && ctx.data.replies.login.data && ctx.data.replies.login.data.user;
    const owned = new Set(((user && user.userUnits) || []).map((u) => u.unitId));
    const pending = storyRows.filter((r) => r.type === 0 && owned.has(r.targetUnit) && progress.get(r.id) && progress.get(r.id).newMark)
        .map((r) => ({id: r.id, targetUnit: r.targetUnit}));
    if (pending.length) body.data.charStory = pending;
}

module.exports = {
    amendLobby,
    replies: {
        'charStory:info': (payload, ctx) => {
            if (!keysAre(payload, [])) return refuse(ctx, 'charStory:info', 'the request is not {}', 1);
            ctx.report({ev: 'charStoryInfo'});
            const infos = storyRows.map(info);
            // A story this device's tables do not know yet.
            infos.push({id: 399, type: 0, normalGroupId: 3991, challengeGroupId: 3992, unitCondition: 0, normalSeq: 1,
                        challengeSeq: 1, normalRewardGroupId: 0, challengeRewardGroupId: 0, isEnd: 0, newMark: 1});
            return {res: 0, data: {infos}};
        },
        'charStory:unsetNew': (payload, ctx) => {
            if (!keysAre(payload, ['id']) || !isInt(payload.id)) return refuse(ctx, 'charStory:unsetNew', 'the request is not {id}', 1);
            const p = progress.get(payload.id);
            if (!p) return refuse(ctx, 'charStory:unsetNew', `no story ${payload.id}`, 2);
            p.newMark = false;
            return {res: 0, data: {id: payload.id}};
        },
        'charStory:reward': reward,
        'charStory:battleEnd': battleEnd,
    },
};

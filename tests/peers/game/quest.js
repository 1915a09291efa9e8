// Quest mission answers of the game server: "quest:reward" (a sub-mission's or a chapter's final
// reward), and the player's quest as every login lists it ("quest": {chapter, list}).
//
// The chapters and their missions are the "missionGod" rows of fixtures/tables/mission.json; a
// row with chapterEnd 1 is its chapter's final mission, any other a sub-mission. A new account
// stands in chapter 1 (chapter 2 on the other world content, world_other.js "questChapter") with
// the progress of PROGRESS for every mission of its chapter. A sub-mission pays once its count is
// reached; the final mission once every sub-mission of the chapter has paid, and it moves the
// player to the next chapter, whose missions start at their PROGRESS (each pushed as a
// "quest:updateNfy" ahead of the reply). Each reward is the mission's
// reward group (fixtures/tables/rewardPreview.json), its currencies paid into the wallet.
//
// Strict as the server is: a request that is not {id: integer} is refused with res 1; a mission
// the table does not hold, or of another chapter than the player's, with NOT_EXIST (1048); one
// paid already, short of its count, or a final whose sub-missions have not all paid, with
// VALIDATION_FAILED (1003). Reports: {"ev":"questReward","id":I,"chapter":C},
// {"ev":"refused","name":N,"why":W}.
'use strict';

const fs = require('fs');
const path = require('path');

const world = require('../world');
const worldContent = require('../world_other');
const account = require('./account');
const { isInt, keysAre, refuse, VALIDATION_FAILED, NOT_EXIST } = require('./checks');

const read = (name) => JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'tables', `${name}.json`), 'utf8'));
const rows = read('mission').missionGod || [];
const preview = read('rewardPreview').rewardPreview || [];

// How far a new chapter's missions have come: the first sub-mission of each chapter is reached,
// the second of chapter 1 too (so its final can be paid in one visit), the rest not.
const PROGRESS = {1: 1, 2: 2, 11: 1, 12: 0};

const isFinal = (r) => r.chapterEnd === 1;
const ofChapter = (c) => rows.filter((r) => r.chapter === c);

function chapterEntries(c) {
    return new Map(ofChapter(c).map((r) => [r.id, {count: PROGRESS[r.id] || 0, paid: false}]));
}

const startChapter = worldContent.current().questChapter || 1;
const quest = {chapter: startChapter, list: chapterEntries(startChapter)};
world.keep('quest.quest', () => quest);

function listed() {
    return [...quest.list].map(([missionId, e]) => ({missionId, missionCount: e.count, receiveReward: e.paid ? 1 : 0}));
}

function reward(ctx, payload) {
    const name = 'quest:reward';
    if (!keysAre(payload, ['id']) || !isInt(payload.id)) return refuse(ctx, name, 'the request is not {id: integer}', 1);
    const row = rows.find((r) => r.id === payload.id);
    const entry = quest.list.get(payload.id);
    if (!row || row.chapter !== quest.chapter || !entry)
        return refuse(ctx, name, `mission ${payload.id} is not of the player's chapter ${quest.chapter}`, NOT_EXIST);
    if (entry.paid) return refuse(ctx, name, `mission ${payload.id} has paid already`, VALIDATION_FAILED);
    if (isFinal(row)) {
        const open = ofChapter(quest.chapter).filter((r) => !isFinal(r) && !(quest.list.get(r.id) || {}).paid);
        if (open.length) return refuse(ctx, name, `the chapter's missions ${open.map((r) => r.id)} have not paid`, VALIDATION_FAILED);
    } else if (entry.count < row.count) {
        return refuse(ctx, name, `mission ${payload.id} stands at ${entry.count} of ${row.count}`, VALIDATION_FAILED);
    }
    entry.paid = true;
    if (isFinal(row)) {
        quest.chapter += 1;
        quest.list.clear();
        for (const [id, e] of chapterEntries(quest.chapter)) quest.list.set(id, e);
    }
    const items = preview.filter((p) => p.rewardGroupId === row.rewardGroupId).map((p, i) => ({id: i + 1,
        itemId: p.itemId, itemType: p.itemType, freeAmount: p.freeAmount, paidAmount: p.paidAmount,
        groupId: row.rewardGroupId, isHotevent: false}));
    account.earnItems(items);
    ctx.report({ev: 'questReward', id: row.id, chapter: quest.chapter});
    const reply = {res: 0, data: {id: row.id, chapter: quest.chapter, reward: items}};
    // The next chapter's missions come as progress pushes, as they do when a count moves, ahead
    // of the reply: the screen that moves on to the chapter reads them as it does.
    if (isFinal(row)) reply.$before = listed().map((data) => ({event: 'quest:updateNfy', body: {res: 0, data}}));
    return reply;
}

module.exports = {
    amendLogin(body) {
        if (body && body.data && typeof body.data === 'object') body.data.quest = {chapter: quest.chapter, list: listed()};
    },
    replies: {
        'quest:reward': (payload, ctx) => reward(ctx, payload),
    },
};

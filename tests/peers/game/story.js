// Story battle answers of the game server: "battle:preview" (the deck of the battle about to
// start), "game:battleEnd" (the end report of a normal story stage, or its test form of battle
// type 2, which changes nothing), "game:battleEndRepeat" (a
// repeat of a cleared stage, 1003 for one not cleared), "game:battleEndSweep" (a cleared stage
// swept with story tickets 8000105 or charge tickets 8000005, 1052 without them) and
// "lobby:getLastBattleEnd" (the result of the last end report, asked for after a reconnection).
//
// Strict as the server is: a request whose members are missing, out of order or of the wrong
// type is refused with res 1; an end report without a preview before it, or for another stage
// than the one the player may fight, is refused with res 2. The stage rows come from
// fixtures/tables/storyPve.json and the player from fixtures/login.json; the progress lives for
// the run: a later login of the run gets it in its reply. A won first play clears the stage and
// moves the player on to its next stage; its rewards are the stage's experience and 100 gold per
// stage number, and the rewards of each account level that experience reaches ("levelupitem",
// game/levels.js). An account preset may start the account at another experience.
//
// Switches (environment): TOV_STORY_END_REFUSE=CODE answers every end report {"res": CODE}.
// Reports: {"ev":"preview","mode":M,"units":[ids]}, {"ev":"battleEnd","stage":S,"win":W,"auto":A},
// {"ev":"levelUp","levels":[levels reached],"items":N}, {"ev":"chapterCleared","kingdom":K},
// {"ev":"testBattleEnd"},
// {"ev":"lastBattleEnd","found":F}, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const { isInt, keysAre } = require('./checks');

const account = require('./account');
const {VALIDATION_FAILED, NOT_EXIST} = require('./checks');
const lobby = require('./lobby');
const levels = require('./levels');
// The story's entry tickets and the charge tickets a sweep may use instead.
const STORY_TICKET = 8000105;
const STORY_CHARGE = 8000005;
const SWEEP_GOLD = 150;  // one sweep's gold

const fs = require('fs');
const path = require('path');

const fixtures = path.join(__dirname, '..', 'fixtures');
const stories = JSON.parse(fs.readFileSync(path.join(fixtures, 'tables', 'storyPve.json'), 'utf8')).storyPve || [];
const login = JSON.parse(fs.readFileSync(path.join(fixtures, 'login.json'), 'utf8')).data.user.userdata;

// The experience is the preset's until the first clear writes its own.
const progress = {cleared: login.clearStoryPveId, next: login.lastStoryPveId, exp: null};
const exp = () => (progress.exp === null ? levels.startExp(login.exp) : progress.exp);
let previewed = null;  // the deck of the battle about to start
let lastEnd = null;    // the last end report's answer, for a reconnection's question

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};

function preview(payload, ctx) {
    if (!keysAre(payload, ['mode', 'unit', 'skill']) || !isInt(payload.mode) || !Array.isArray(payload.unit) ||
        !Array.isArray(payload.skill))
        return refuse(ctx, 'battle:preview', 'the request is not {mode, unit, skill}', 1);
    const unitOk = (u) => keysAre(u, ['pos', 'unit', 'grade', 'level', 'costume', 'equip']) && isInt(u.pos) &&
        isInt(u.unit) && isInt(u.grade) && isInt(u.level) && isInt(u.costume) && Array.isArray(u.equip);
    const skillOk = (s) => keysAre(s, ['skillId', 'pos', 'grade', 'level', 'engrave']) &&
        [s.skillId, s.pos, s.grade, s.level, s.engrave].every(isInt);
    if (!payload.unit.every(unitOk) || !payload.skill.every(skillOk))
        return refuse(ctx, 'battle:preview', 'a unit or spell entry is malformed', 1);
    if (payload.unit.length === 0) return refuse(ctx, 'battle:preview', 'the deck holds no unit', 2);
    previewed = {mode: payload.mode, units: payload.unit.map((u) => u.unit)};
    lastEnd = null;  // a new battle: an older result is never handed out for it
    ctx.report({ev: 'preview', mode: payload.mode, units: previewed.units});
    return {res: 0, data: {}};
}

function battleEnd(payload, ctx) {
    if (keysAre(payload, ['userId', 'iswin', 'battletype', 'pvebattleIndex']) && payload.battletype === 2)
        return testBattleEnd(payload, ctx);
    const refuseCode = Number(process.env.TOV_STORY_END_REFUSE || 0);
    if (!keysAre(payload, ['userId', 'iswin', 'battletype', 'medelcnt', 'autoPlay', 'pvebattleIndex']) ||
        !isInt(payload.userId) || ![0, 1].includes(payload.iswin) || payload.battletype !== 3 ||
        !isInt(payload.medelcnt) || typeof payload.autoPlay !== 'boolean' || !isInt(payload.pvebattleIndex))
        return refuse(ctx, 'game:battleEnd', 'the request is not {userId, iswin, battletype 3, medelcnt, autoPlay, pvebattleIndex}', 1);
    if (payload.userId !== login.userId) return refuse(ctx, 'game:battleEnd', 'another player', 1);
    if (!previewed) return refuse(ctx, 'game:battleEnd', 'no battle was previewed', 2);
    const row = stories.find((s) => s.pveAiId === payload.pvebattleIndex);
    if (!row) return refuse(ctx, 'game:battleEnd', `no stage fights AI ${payload.pvebattleIndex}`, 2);
    if (row.id !== progress.next && row.id > progress.cleared)
        return refuse(ctx, 'game:battleEnd', `stage ${row.id} is not open`, 2);
    ctx.report({ev: 'battleEnd', stage: row.id, win: payload.iswin === 1, auto: payload.autoPlay});
    if (refuseCode) return {res: refuseCode, data: {}};
    previewed = null;
    const won = payload.iswin === 1;
    const firstClear = won && row.id > progress.cleared;
    const stageNo = row.id % 100;
    let levelUp = [];
    if (firstClear) {
        progress.cleared = row.id;
        if (row.nextLevel) progress.next = row.nextLevel;
        const before = exp();
        progress.exp = before + row.rewardExp;
        const rise = levels.rise(before, progress.exp);
        levelUp = rise.items;
        if (rise.reached.length) ctx.report({ev: 'levelUp', levels: rise.reached, items: rise.items.length});
        // What the next login of this run answers.
        const user = ctx.data.replies.login.data.user.userdata;
        user.clearStoryPveId = progress.cleared;
        user.lastStoryPveId = progress.next;
        user.exp = progress.exp;
        account.earn('gold', 100 * stageNo);
    }
    // The first clear of a chapter's last stage completes the chapter: its reward waits.
    const nextRow = firstClear ? stories.find((s) => s.id === row.nextLevel) : null;
    const chapterDone = firstClear && (!nextRow || nextRow.kingdom !== row.kingdom);
    if (chapterDone) {
        require('./adventure').clearChapter(row.kingdom);
        ctx.report({ev: 'chapterCleared', kingdom: row.kingdom});
    }
    const data = {
        exp: exp(),
        star: won ? 3 : 0,
        pvebattleIndex: progress.next,
        clearStoryPveId: progress.cleared,
        items: firstClear
            ? [{id: 1, itemId: 1, itemType: 1, freeAmount: 100 * stageNo, paidAmount: 0, groupId: row.rewardGroupId, isHotevent: false}]
            : [],
        levelupitem: levelUp,
    };
    if (chapterDone) data.completeKingdom = row.kingdom;
    lastEnd = data;
    return {res: 0, data};
}

// The test form of the end report, {userId, iswin 1, battletype 2, pvebattleIndex 0}: the
// server takes it as a won asynchronous battle of no stage; nothing of the progress changes.
function testBattleEnd(payload, ctx) {
    const name = 'game:battleEnd';
    if (payload.userId !== login.userId) return refuse(ctx, name, 'another player', 1);
    if (payload.iswin !== 1 || payload.pvebattleIndex !== 0)
        return refuse(ctx, name, 'the test end is not {iswin 1, battletype 2, pvebattleIndex 0}', 1);
    ctx.report({ev: 'testBattleEnd'});
    lastEnd = {exp: exp(), star: 0, pvebattleIndex: progress.next, clearStoryPveId: progress.cleared, items: []};
    return {res: 0, data: lastEnd};
}

function lastBattleEnd(payload, ctx) {
    if (!keysAre(payload, [])) return refuse(ctx, 'lobby:getLastBattleEnd', 'the request is not an empty object', 1);
    // The server answers with the last end it took; none: the client sends its kept report again.
    ctx.report({ev: 'lastBattleEnd', found: !!lastEnd});
    if (!lastEnd) return {res: 1, data: {}};
    const data = lastEnd;
    lastEnd = null;
    return {res: 0, data};
}

// The end of a repeat battle of a stage the player has cleared: no first-clear rewards.
function battleEndRepeat(payload, ctx) {
    const name = 'game:battleEndRepeat';
    if (!keysAre(payload, ['userId', 'iswin', 'battletype', 'pvebattleIndex', 'autoPlay']) || payload.userId !== login.userId ||
        ![0, 1].includes(payload.iswin) || !isInt(payload.battletype) || !isInt(payload.pvebattleIndex) ||
        typeof payload.autoPlay !== 'boolean')
        return refuse(ctx, name, 'the request is not {userId, iswin, battletype, pvebattleIndex, autoPlay}', 1);
    if (!previewed) return refuse(ctx, name, 'no battle was previewed', 2);
    const row = stories.find((s) => s.id === payload.pvebattleIndex || s.pveAiId === payload.pvebattleIndex);
    if (!row) return refuse(ctx, name, `no stage ${payload.pvebattleIndex}`, NOT_EXIST);
    if (row.id > progress.cleared) return refuse(ctx, name, `stage ${row.id} is not cleared: no repeat`, VALIDATION_FAILED);
    previewed = null;
    ctx.report({ev: 'battleEndRepeat', stage: row.id, win: payload.iswin === 1});
    lastEnd = {exp: exp(), star: payload.iswin ? 3 : 0, pvebattleIndex: progress.next, clearStoryPveId: progress.cleared, items: []};
    return {res: 0, data: lastEnd};
}

// A sweep of a cleared stage: "ticket" story entry tickets and "chargeTicket" charge tickets,
// one sweep each.
function sweepOf(name, payload, ctx, cleared) {
    if (!keysAre(payload, ['pvebattleIndex', 'ticket', 'chargeTicket']) || !isInt(payload.pvebattleIndex) ||
        !isInt(payload.ticket) || !isInt(payload.chargeTicket) || payload.ticket < 0 || payload.chargeTicket < 0 ||
        payload.ticket + payload.chargeTicket < 1)
        return {refused: refuse(ctx, name, 'the request is not {pvebattleIndex, ticket, chargeTicket} of one sweep or more', 1)};
    if (!cleared.row) return {refused: refuse(ctx, name, `no stage ${payload.pvebattleIndex}`, NOT_EXIST)};
    if (cleared.why) return {refused: refuse(ctx, name, cleared.why, VALIDATION_FAILED)};
    const charges = account.tickets(STORY_CHARGE, 0);
    const held = lobby.ticketListRow(STORY_TICKET);
    if (payload.chargeTicket > charges || payload.ticket > (held ? held.amount : 0)) {
        ctx.report({ev: 'refused', name, why: `${payload.ticket} tickets and ${payload.chargeTicket} charge tickets asked`});
        return {refused: {res: account.LACK_OF_CURRENCY, data: {}}};
    }
    lobby.takeTickets(STORY_TICKET, payload.ticket);
    account.setTickets(STORY_CHARGE, charges - payload.chargeTicket);
    ctx.report({ev: 'sweep', name, stage: cleared.row.id, count: payload.ticket + payload.chargeTicket});
    return {count: payload.ticket + payload.chargeTicket, tickets: [lobby.ticketListRow(STORY_TICKET)]};
}

function battleEndSweep(payload, ctx) {
    const row = stories.find((s) => s.id === (payload && payload.pvebattleIndex));
    const why = row && row.id > progress.cleared ? `stage ${row.id} is not cleared` : null;
    const s = sweepOf('game:battleEndSweep', payload, ctx, {row, why});
    if (s.refused) return s.refused;
    // Each sweep pays the stage's repeat gold.
    const gold = SWEEP_GOLD * s.count;
    account.earn('gold', gold);
    const items = [{id: 1, itemId: 1, itemType: 1, freeAmount: gold, paidAmount: 0, groupId: 0, isHotevent: false}];
    return ctx.fixtures.expand({res: 0, data: {exp: exp(), items, levelupitem: [], tickets: s.tickets}}, {});
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('story.progress', () => progress);
world.keep('story.previewed', () => previewed, (v) => (previewed = v));
world.keep('story.lastEnd', () => lastEnd, (v) => (lastEnd = v));

module.exports = {
    sweepOf,
    // The next normal stage of the account (what the contents open by).
    nextStage: () => progress.next,
    // A preset's experience is the account's from its first login.
    amendLogin(body) {
        const u = body && body.data && body.data.user && body.data.user.userdata;
        if (u && progress.exp === null && levels.presetExp() !== null) u.exp = exp();
        // The stages up to the cleared one were won with every star: the map offers their sweep.
        if (body.data.user && require('./presets').account().sweepReady) body.data.user.autoClearStageId = progress.cleared;
    },
    replies: {
        'battle:preview': (payload, ctx) => preview(payload, ctx),
        'game:battleEnd': (payload, ctx) => battleEnd(payload, ctx),
        'lobby:getLastBattleEnd': (payload, ctx) => lastBattleEnd(payload, ctx),
        'game:battleEndRepeat': (payload, ctx) => battleEndRepeat(payload, ctx),
        'game:battleEndSweep': (payload, ctx) => battleEndSweep(payload, ctx),
        // The battle's own reports, sent without waiting: taken when they are reports at all.
        'battle:turnEnd': (payload, ctx) => (payload && typeof payload === 'object' && !Array.isArray(payload)
            ? {res: 0, data: {}} : refuse(ctx, 'battle:turnEnd', 'the report is not an object', 1)),
        'battle:unitdie': (payload, ctx) => (payload && typeof payload === 'object' && !Array.isArray(payload)
            ? {res: 0, data: {}} : refuse(ctx, 'battle:unitdie', 'the report is not an object', 1)),
    },
};

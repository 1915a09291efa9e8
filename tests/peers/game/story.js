// Story battle answers of the game server: "battle:preview" (the deck of the battle about to
// start), "game:battleEnd" (the end report of a normal story stage) and "lobby:getLastBattleEnd"
// (the result of the last end report, asked for after a reconnection).
//
// Strict as the server is: a request whose members are missing, out of order or of the wrong
// type is refused with res 1; an end report without a preview before it, or for another stage
// than the one the player may fight, is refused with res 2. The stage rows come from
// fixtures/tables/storyPve.json and the player from fixtures/login.json; the progress lives for
// the run: a later login of the run gets it in its reply. A won first play clears the stage and
// moves the player on to its next stage; its rewards are the stage's experience and 100 gold per
// stage number.
//
// Switches (environment): TOV_STORY_END_REFUSE=CODE answers every end report {"res": CODE}.
// Reports: {"ev":"preview","mode":M,"units":[ids]}, {"ev":"battleEnd","stage":S,"win":W,"auto":A},
// {"ev":"lastBattleEnd","found":F}, {"ev":"refused","name":N,"why":W}.
'use strict';

const { isInt, keysAre } = require('./checks');

const account = require('./account');

const fs = require('fs');
const path = require('path');

const fixtures = path.join(__dirname, '..', 'fixtures');
const stories = JSON.parse(fs.readFileSync(path.join(fixtures, 'tables', 'storyPve.json'), 'utf8')).storyPve || [];
const login = JSON.parse(fs.readFileSync(path.join(fixtures, 'login.json'), 'utf8')).data.user.userdata;

const progress = {cleared: login.clearStoryPveId, next: login.lastStoryPveId, exp: login.exp};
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
    if (firstClear) {
        progress.cleared = row.id;
        if (row.nextLevel) progress.next = row.nextLevel;
        progress.exp += row.rewardExp;
        // What the next login of this run answers.
        const user = ctx.data.replies.login.data.user.userdata;
        user.clearStoryPveId = progress.cleared;
        user.lastStoryPveId = progress.next;
        user.exp = progress.exp;
        account.earn('gold', 100 * stageNo);
    }
    const data = {
        exp: progress.exp,
        star: won ? 3 : 0,
        pvebattleIndex: progress.next,
        clearStoryPveId: progress.cleared,
        items: firstClear
            ? [{id: 1, itemId: 1, itemType: 1, freeAmount: 100 * stageNo, paidAmount: 0, groupId: row.rewardGroupId, isHotevent: false}]
            : [],
    };
    lastEnd = data;
    return {res: 0, data};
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

module.exports = {
    replies: {
        'battle:preview': (payload, ctx) => preview(payload, ctx),
        'game:battleEnd': (payload, ctx) => battleEnd(payload, ctx),
        'lobby:getLastBattleEnd': (payload, ctx) => lastBattleEnd(payload, ctx),
    },
};

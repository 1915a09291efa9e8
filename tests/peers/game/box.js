// The attendance and box answers. "lobby:boxOpen" knows the boxes 9100001 (two held) and
// 9100002 (one held) of item 400002, "lobby:confirmBoxOpen" the choose-one box 9180001 (two held) of
// item 1800001 with the reward chosen among its reward group's currencies; a box not held, not so
// many, or a reward the box does not offer is refused. The time box answers its new amount and
// rewards. Every request is checked key by key.
'use strict';

const world = require('../world');

const account = require('./account');

function isObject(p) {
    return p && typeof p === 'object' && !Array.isArray(p);
}

function keysAre(p, keys) {
    return isObject(p) && Object.keys(p).length === keys.length && keys.every((k) => k in p);
}

function refuse(ctx, name, why) {
    ctx.report({ev: 'refused', name, why});
    return {res: 1};
}

const held = new Map([[9100001, 2], [9100002, 1]]);
const confirmHeld = new Map([[9180001, {itemId: 1800001, count: 2}]]);
// The rewards a choose-one box offers: its reward group's currency rows (box and rewardPreview tables).
function confirmChoices(boxItemId) {
    const table = (name) => JSON.parse(require('fs').readFileSync(require('path').join(__dirname, '..', 'fixtures', 'tables', name + '.json'), 'utf8'));
    const row = (table('box').confirmBox || []).find((r) => r.id === boxItemId);
    if (!row) return [];
    return (table('rewardPreview').rewardPreview || []).filter((r) => r.rewardGroupId === row.rewardGroupId && r.itemType === 1);
}
// How many of box `id` are held now (0 once all are opened).
function boxCount(id) {
    return held.get(id) || 0;
}
// The choose-one boxes held, as the inventory lists them.
function confirmBoxItems() {
    return [...confirmHeld.entries()].filter(([, b]) => b.count > 0)
        .map(([id, b]) => ({type: 18, itemId: b.itemId, id, freeAmount: b.count, paidAmount: 0}));
}
// A currency reward, paid into the account as it is answered.
function reward(itemId, n) {
    const r = {id: 0, itemId, itemType: 1, freeAmount: n, paidAmount: 0, groupId: 0, isHotevent: false};
    account.earnItems([r]);
    return r;
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('box.held', () => held);
world.keep('box.confirmHeld', () => confirmHeld);

// The seven-day attendance of event 930 (an "AttendanceNew" event row) on its second day; the
// lobby's first entry shows its popup (later entries close it, as for the monthly one).
const DAY_ATTENDANCE = {id: 930, title: 'Txt_Event_DayAttendance', type: 0, starttime: 1700000000,
    endtime: 4000000000, lastday: 2, leftDuration: 432000, isend: 0, forever: 0, popUp: 1};

module.exports = {
    boxCount,
    confirmBoxItems,
    // A purchase that brings boxes: each stands at the count its answer names.
    stock(id, count) {
        held.set(id, count);
    },
    amendLobby(body) {
        if (!require('./presets').account().dayAttendance || !body.data || !Array.isArray(body.data.attendance)) return;
        const list = body.data.attendance;
        // Shown with the day's other boards: closed once the monthly one is.
        const popUp = list.length ? list[0].popUp : 1;
        if (!list.some((a) => a.id === DAY_ATTENDANCE.id)) list.push({...DAY_ATTENDANCE, popUp});
    },
    replies: {
        'lobby:setAttendance': (payload, ctx) => {
            if (!keysAre(payload, ['userId']) || !Number.isInteger(payload.userId))
                return refuse(ctx, 'lobby:setAttendance', 'an integer userId alone is needed');
            return {res: 0, data: [{attendance: 'null'}]};
        },
        'lobby:boxOpen': (payload, ctx) => {
            if (!keysAre(payload, ['id', 'count']) || !Number.isInteger(payload.id) || !Number.isInteger(payload.count) || payload.count < 1)
                return refuse(ctx, 'lobby:boxOpen', 'an integer id and a count of 1 or more are needed');
            const have = held.get(payload.id);
            if (have === undefined || payload.count > have) return refuse(ctx, 'lobby:boxOpen', 'not so many of that box are held');
            held.set(payload.id, have - payload.count);
            ctx.report({ev: 'lobby:boxOpen', id: payload.id, count: payload.count});
            return {res: 0, data: {
                item: {itemType: 4, itemId: 400002, id: payload.id, freeAmount: have - payload.count, paidAmount: 0},
                reward: [reward(1, 50 * payload.count)],
            }};
        },
        'lobby:timeBoxOpen': (payload, ctx) => {
            if (!keysAre(payload, ['id', 'count']) || !Number.isInteger(payload.id) || !Number.isInteger(payload.count) || payload.count < 1)
                return refuse(ctx, 'lobby:timeBoxOpen', 'an integer id and a count of 1 or more are needed');
            return {res: 0, data: {updateInfos: {items: [{itemType: 14, itemId: 1400001, id: payload.id, freeAmount: 0, paidAmount: 0}]},
                rewards: []}};
        },
        'lobby:confirmBoxOpen': (payload, ctx) => {
            if (!keysAre(payload, ['id', 'itemId', 'count']) || !Object.values(payload).every(Number.isInteger) || payload.count < 1)
                return refuse(ctx, 'lobby:confirmBoxOpen', 'integer id and itemId and a count of 1 or more are needed');
            const box = confirmHeld.get(payload.id);
            if (!box || payload.count > box.count)
                return refuse(ctx, 'lobby:confirmBoxOpen', 'not so many of that box are held');
            // The player names the reward chosen among the box's reward group.
            const choice = confirmChoices(box.itemId).find((r) => r.itemId === payload.itemId);
            if (!choice) return refuse(ctx, 'lobby:confirmBoxOpen', `item ${payload.itemId} is not among the box's rewards`);
            box.count -= payload.count;
            ctx.report({ev: 'lobby:confirmBoxOpen', id: payload.id, itemId: payload.itemId, count: payload.count});
            return {res: 0, data: {updateInfos: {items: [{itemType: 18, itemId: box.itemId, id: payload.id, freeAmount: box.count, paidAmount: 0}]},
                rewards: [reward(choice.itemId, choice.freeAmount * payload.count)]}};
        },
    },
};

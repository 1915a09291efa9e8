// Knights bond answers of the game server: "unitLink:info", "unitLink:setSlot",
// "unitLink:unsetSlot", "unitLink:unlockSlot", "unitLink:buySlot".
//
// The bond at the start of a run: synchronisation on at level 50; sync slot 1 holds unit 1001,
// slot 2 is empty, slot 3 cools down, slot 4 is for sale (100 gems); the player has 500 free
// gems. The first unit set into an empty slot becomes the head knight (a "syncMsg" of type 1 in
// that reply only). Ending a cooldown costs 10 gems and answers only the new gem total
// ("updateInfos"; the state comes with the next info).
//
// Strict as the server is: a request whose members are missing, out of order or of the wrong type
// is refused with res 1; a slot in the wrong state, a unit the player does not own or one already
// bonded with res 2. Reports: {"ev":"bond","name":N}, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const { isInt, keysAre, minutesFromNow } = require('./checks');
const config = require('./config');

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};

const EMPTY = 0, USE = 1, COOLTIME = 2, DEACTIVE = 5;
// An emptied slot cools down for the configured minutes from the moment it was emptied.
const coolDownEnd = () => minutesFromNow(config.value('knightsBondslotCooldownTime', 240));
const slots = new Map([[1, {status: USE, unitId: 1001}], [2, {status: EMPTY, unitId: 0}],
                       [3, {status: COOLTIME, unitId: 0, coolTime: coolDownEnd()}], [4, {status: DEACTIVE, unitId: 0}]]);
let gems = 500;
let headSet = false;
// TOV_BOND_REFUSE=CODE answers the first well-formed set-slot {"res": CODE}, as a busy server does.
let setRefusal = Number(process.env.TOV_BOND_REFUSE || 0);

function state(msg) {
    // A cool-down that has run out (one kept from an earlier run) leaves its slot open again.
    for (const s of slots.values())
        if (s.status === COOLTIME && s.coolTime && new Date(s.coolTime).getTime() <= Date.now()) s.status = EMPTY;
    const syncUnits = [...slots.entries()].map(([slot, s]) => ({slot, unitId: s.unitId, level: s.unitId ? 50 : 0,
                                                                status: s.status, coolTime: s.coolTime || coolDownEnd()}));
    const d = {syncProc: true, syncLevel: 50, orderSlot: 0, syncSlot: slots.size, maxSlot: 6, orderUnits: [], syncUnits};
    if (msg) d.syncMsg = msg;
    return d;
}
const gemTotal = () => ({items: [{type: 1, itemId: 2, freeAmount: gems, paidAmount: 0}]});

function slotRequest(event, keys, fn) {
    return (payload, ctx) => {
        if (!keysAre(payload, keys) || !keys.every((k) => isInt(payload[k])))
            return refuse(ctx, event, `the request is not {${keys.join(', ')}}`, 1);
        const s = slots.get(payload.slotId);
        if (!s) return refuse(ctx, event, `no slot ${payload.slotId}`, 2);
        const r = fn(s, payload, ctx);
        if (r.why) return refuse(ctx, event, r.why, 2);
        ctx.report({ev: 'bond', name: event});
        return {res: 0, data: r.data};
    };
}

const setSlot = slotRequest('unitLink:setSlot', ['slotId', 'unitId'], (s, p, ctx) => {
    const owned = ctx.data.replies.login.data.user.userUnits.some((u) => u.unitId === p.unitId);
    if (s.status !== EMPTY) return {why: `slot ${p.slotId} is not empty`};
    if (!owned) return {why: `unit ${p.unitId} is not the player's`};
    if ([...slots.values()].some((x) => x.unitId === p.unitId)) return {why: `unit ${p.unitId} is bonded`};
    s.status = USE;
    s.unitId = p.unitId;
    const msg = headSet ? null : {type: 1, target: p.unitId};
    headSet = true;
    return {data: {unitLinkData: state(msg)}};
});

// What the account holds is kept in the world (../world.js) across runs.
world.keep('knightsbond.slots', () => slots);
world.keep('knightsbond.gems', () => gems, (v) => (gems = v));
world.keep('knightsbond.headSet', () => headSet, (v) => (headSet = v));

module.exports = {
    replies: {
        'unitLink:info': (payload, ctx) => {
            if (!keysAre(payload, [])) return refuse(ctx, 'unitLink:info', 'the request is not {}', 1);
            ctx.report({ev: 'bond', name: 'unitLink:info'});
            return {res: 0, data: {unitLinkData: state()}};
        },
        'unitLink:setSlot': (payload, ctx) => {
            if (setRefusal && keysAre(payload, ['slotId', 'unitId'])) {
                const res = setRefusal;
                setRefusal = 0;
                ctx.report({ev: 'refused', name: 'unitLink:setSlot', why: 'refused on request'});
                return {res};
            }
            return setSlot(payload, ctx);
        },
        'unitLink:unsetSlot': slotRequest('unitLink:unsetSlot', ['slotId'], (s, p) => {
            if (s.status !== USE) return {why: `slot ${p.slotId} holds no unit`};
            s.status = COOLTIME;
            s.unitId = 0;
            s.coolTime = coolDownEnd();
            return {data: {unitLinkData: state()}};
        }),
        'unitLink:unlockSlot': slotRequest('unitLink:unlockSlot', ['slotId'], (s, p) => {
            if (s.status !== COOLTIME) return {why: `slot ${p.slotId} does not cool down`};
            if (gems < 10) return {why: 'too few gems'};
            gems -= 10;
            s.status = EMPTY;
            return {data: {updateInfos: gemTotal()}};
        }),
        'unitLink:buySlot': slotRequest('unitLink:buySlot', ['slotId'], (s, p) => {
            if (s.status !== DEACTIVE) return {why: `slot ${p.slotId} is not for sale`};
            if (gems < 100) return {why: 'too few gems'};
            gems -= 100;
            s.status = EMPTY;
            return {data: {updateInfos: gemTotal(), unitLinkData: state()}};
        }),
        // The bond's state again (its cool times run on the server).
        'unitLink:update': (payload, ctx) => {
            if (!keysAre(payload, [])) return refuse(ctx, 'unitLink:update', 'the request is not {}', 1);
            return {res: 0, data: {unitLinkData: state()}};
        },
    },
};

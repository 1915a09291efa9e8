// The dispatch game-server answers: the player's three dispatches (ids 100, 101 and 102 of the
// dispatch table fixture), started, finished, cancelled and refreshed as the server keeps them.
// Every request is checked: the list requests take an empty object, the others an integer "id"
// of a dispatch in the state the request needs; a start names as many distinct integer units as
// the dispatch needs, none already out. A refused request answers a non-zero "res".
// The switch TOV_DISPATCH_INFO_FAIL=1 refuses every "dispatch:info" (the client's back-off).
'use strict';

const world = require('../world');

const account = require('./account');
const config = require('./config');

const NEEDED = {100: 3, 101: 1, 102: 2};
const DURATION = {100: 3600, 101: 60, 102: 600};

let state = null;

function fresh() {
    return {
        refreshCount: 0,
        list: [
            {tier: 1, dispatchId: 100, point: 0, units: [], end: 0},
            {tier: 2, dispatchId: 101, point: 0, units: [], end: 0},
            {tier: 3, dispatchId: 102, point: 0, units: [1004], end: Date.now() - 1000},
        ],
    };
}

function st() {
    if (!state) state = fresh();
    return state;
}

function isObject(p) {
    return p && typeof p === 'object' && !Array.isArray(p);
}

function isEmpty(p) {
    return isObject(p) && Object.keys(p).length === 0;
}

function remain(d) {
    if (d.units.length === 0) return [DURATION[d.dispatchId], 0];
    const left = Math.max(0, Math.ceil((d.end - Date.now()) / 1000));
    return [DURATION[d.dispatchId], left];
}

function summary(extra) {
    const s = st();
    return Object.assign({
        list: s.list.map((d) => ({tier: d.tier, dispatchId: d.dispatchId, point: d.point, units: d.units.slice(), remain: remain(d)})),
        refresh: {count: s.refreshCount, coolTime: 300},
        tickets: [{id: 3, ticketId: 8000103, amount: 5, buyCount: 0, resetTime: '$NOW+1h'}],
    }, extra || {});
}

// The answer envelope; "$NOW+1h" in the ticket entries becomes a time.
function answer(ctx, data) {
    return ctx.fixtures.expand({res: 0, data}, {});
}

function refuse(ctx, name, why) {
    ctx.report({ev: 'refused', name, why});
    return {res: 1};
}

function find(payload) {
    if (!isObject(payload) || !Number.isInteger(payload.id) || Object.keys(payload).some((k) => k !== 'id' && k !== 'units'))
        return null;
    return st().list.find((d) => d.dispatchId === payload.id) || null;
}

function status(d) {
    if (d.units.length === 0) return 'ready';
    return d.end > Date.now() ? 'progress' : 'complete';
}

// The rewards of a finished dispatch; granted() pays their currencies into the account as it
// answers them (the pieces go to the unit the claim obtains).
function granted() {
    const r = rewards();
    account.earnItems(r.common.concat(r.special));
    return r;
}

// The wallet's new amount of a currency a request consumed, as "updateInfos".
function held(kind) {
    const a = kind === 'gold' ? account.gold() : account.gem();
    return {items: [{itemType: 1, itemId: kind === 'gold' ? 1 : account.GEM_ID, freeAmount: a.freeAmount, paidAmount: a.paidAmount}],
        costumes: []};
}

function rewards() {
    return {
        common: [{id: 0, itemId: 1, itemType: 1, freeAmount: 500, paidAmount: 0, groupId: 7001, isHotevent: false}],
        // 20 pieces of unit 1003, which the player does not own: the claim obtains it.
        special: [{id: 0, itemId: 2, itemType: 1, freeAmount: 10, paidAmount: 0, groupId: 7002, isHotevent: false},
            {id: 0, itemId: 1003, itemType: 2, freeAmount: 20, paidAmount: 0, groupId: 7003, isHotevent: false}],
    };
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('dispatch.state', () => state, (v) => (state = v));

module.exports = {
    replies: {
        'dispatch:info': (payload, ctx) => {
            if (!isEmpty(payload)) return refuse(ctx, 'dispatch:info', 'the request is not an empty object');
            if (process.env.TOV_DISPATCH_INFO_FAIL === '1')
                return refuse(ctx, 'dispatch:info', 'refused by the switch');
            ctx.report({ev: 'dispatch:info'});
            return answer(ctx, summary());
        },
        'dispatch:refresh': (payload, ctx) => {
            if (!isEmpty(payload)) return refuse(ctx, 'dispatch:refresh', 'the request is not an empty object');
            const s = st();
            if (!s.list.some((d) => d.units.length === 0)) return refuse(ctx, 'dispatch:refresh', 'no dispatch is ready');
            const kind = s.refreshCount === 0 ? 'gold' : 'gem';
            const cost = config.value(kind === 'gold' ? 'DISPATCH_RESET_COST_GOLD' : 'DISPATCH_RESET_COST_GEM', 0);
            if (!account.spend(kind, cost)) return account.refuseShort(ctx, 'dispatch:refresh', kind, cost);
            s.refreshCount += 1;
            return answer(ctx, summary({updateInfos: held(kind)}));
        },
        'dispatch:start': (payload, ctx) => {
            const d = find(payload);
            if (!d) return refuse(ctx, 'dispatch:start', 'an integer id of a listed dispatch is needed');
            const units = payload.units;
            if (!Array.isArray(units) || !units.every(Number.isInteger) || new Set(units).size !== units.length)
                return refuse(ctx, 'dispatch:start', 'units must be distinct integers');
            if (units.length !== NEEDED[d.dispatchId]) return refuse(ctx, 'dispatch:start', 'the unit count does not fit');
            if (status(d) !== 'ready') return refuse(ctx, 'dispatch:start', 'the dispatch is not ready');
            if (st().list.some((o) => o.units.some((u) => units.includes(u))))
                return refuse(ctx, 'dispatch:start', 'a unit is already out');
            d.units = units.slice();
            d.point = 40;
            d.end = Date.now() + DURATION[d.dispatchId] * 1000;
            ctx.report({ev: 'dispatch:start', id: d.dispatchId, units});
            return answer(ctx, summary());
        },
        'dispatch:finish': (payload, ctx) => {
            const d = find(payload);
            if (!d || 'units' in payload) return refuse(ctx, 'dispatch:finish', 'an integer id of a listed dispatch is needed');
            if (status(d) !== 'complete') return refuse(ctx, 'dispatch:finish', 'the dispatch has not ended');
            d.units = [];
            d.point = 0;
            return answer(ctx, summary({rewards: granted()}));
        },
        'dispatch:finishAll': (payload, ctx) => {
            if (!isEmpty(payload)) return refuse(ctx, 'dispatch:finishAll', 'the request is not an empty object');
            const done = st().list.filter((d) => status(d) === 'complete');
            if (done.length === 0) return refuse(ctx, 'dispatch:finishAll', 'nothing has ended');
            for (const d of done) {
                d.units = [];
                d.point = 0;
            }
            return answer(ctx, summary({rewards: granted()}));
        },
        'dispatch:cancel': (payload, ctx) => {
            const d = find(payload);
            if (!d || 'units' in payload) return refuse(ctx, 'dispatch:cancel', 'an integer id of a listed dispatch is needed');
            if (status(d) !== 'progress') return refuse(ctx, 'dispatch:cancel', 'the dispatch is not running');
            d.units = [];
            d.point = 0;
            return answer(ctx, summary());
        },
        'dispatch:finishPay': (payload, ctx) => {
            const d = find(payload);
            if (!d || 'units' in payload) return refuse(ctx, 'dispatch:finishPay', 'an integer id of a listed dispatch is needed');
            if (status(d) !== 'progress') return refuse(ctx, 'dispatch:finishPay', 'the dispatch is not running');
            const cost = config.value('DISPATCH_TIME_COST_GEM', 0) * Math.ceil(remain(d)[1] / 60);
            if (!account.spend('gem', cost)) return account.refuseShort(ctx, 'dispatch:finishPay', 'gem', cost);
            d.units = [];
            d.point = 0;
            return answer(ctx, summary({rewards: granted(), updateInfos: held('gem')}));
        },
        'dispatch:units': (payload, ctx) => {
            if (!isEmpty(payload)) return refuse(ctx, 'dispatch:units', 'the request is not an empty object');
            const units = [];
            for (const d of st().list) units.push(...d.units);
            return {res: 0, data: {units}};
        },
    },
};

// The lobby's game-server answers: the ticket list the HUD's set-up asks for and the tickets'
// charges, whether the player has already been asked for a store review (asked after a won story
// battle), the notices, the push options, and the condition offers.
// A charge ("lobby:ticketcharge" {ticketId, type, count}) is of a ticket of the item list's
// "Ticket" rows (1048 otherwise): type 2 buys count entry tickets with gems, each purchase of the
// reset period at its "buyValue" step, while the row's "buyLimit" allows (-1: no limit; 1003 at
// the limit, 1052 when the gems are short); type 1 turns count charge tickets (the row's
// "exchangeId") into entry tickets (1052 without them). The answer carries the gems and the
// ticket's row of the list.
'use strict';

const world = require('../world');

const account = require('./account');
const {empty, intsAre, keysAre, refuse, me, NOT_EXIST, VALIDATION_FAILED} = require('./checks');

function warTickets() {
    const n = Number.parseInt(process.env.TOV_GUILDWAR_TICKETS || '2', 10);
    return Number.isInteger(n) && n >= 0 ? n : 2;
}

// The list's tickets: held and bought in the period, for the run.
const TICKETS = [
    {id: 1, ticketId: 8000102, amount: 5, buyCount: 0, resetTime: '$NOW+1h'},
    {id: 2, ticketId: 8000105, amount: 3, buyCount: 1, resetTime: '$NOW+2h'},
    {id: 3, ticketId: 8000101, amount: 3, buyCount: 0, resetTime: '$NOW+2h'},
    {id: 4, ticketId: 8000301, amount: 5, buyCount: 0, resetTime: '$NOW+2h'},
    // The guild war's attack tickets (game/guildwar.js; TOV_GUILDWAR_TICKETS sets them).
    {id: 5, ticketId: 8000111, amount: null, buyCount: 0, resetTime: '$NOW+6h'},
    // The guild attendance slot machine's tickets (game/guild.js plays them).
    {id: 6, ticketId: 8000106, amount: 1, buyCount: 0, resetTime: '$NOW+6h'},
    // The mayhem arena's entry tickets (game/mayhem.js takes one a battle; its charge tickets
    // 8000007 are the wallet's).
    {id: 7, ticketId: 8000107, amount: 2, buyCount: 0, resetTime: '$NOW+6h'},
    // The world raid's day and night tickets (game/worldraid.js answers them with its info).
    {id: 8, ticketId: 8000108, amount: 1, buyCount: 0, resetTime: '$NOW+1h'},
    {id: 9, ticketId: 8000109, amount: 0, buyCount: 0, resetTime: '$NOW+1h'},
];
const row = (t) => Object.assign({}, t, {amount: t.amount === null ? warTickets() : t.amount});

function ticketRow(ctx, ticketId) {
    const table = ctx.data.tables.get('itemlist');
    const rows = table ? JSON.parse(table.text).Ticket || [] : [];
    return rows.find((r) => r.itemId === ticketId);
}

// The gems of the period's purchases from the bought-th on: each purchase at its step of
// "buyValue" ("100|200": the first for 100, every later one for 200).
function price(r, bought, count) {
    const steps = String(r.buyValue || '').split('|').map(Number).filter((n) => n >= 0);
    let sum = 0;
    for (let i = bought; i < bought + count; i++) sum += steps.length ? steps[Math.min(i, steps.length - 1)] : 0;
    return sum;
}

function ticketCharge(payload, ctx) {
    const name = 'lobby:ticketcharge';
    if (!intsAre(payload, ['ticketId', 'type', 'count']) || payload.count < 1 || ![1, 2].includes(payload.type))
        return refuse(ctx, name, 'the request is not {ticketId, type 1 or 2, count from 1}', 1);
    const r = ticketRow(ctx, payload.ticketId);
    if (!r) return refuse(ctx, name, `no ticket ${payload.ticketId}`, NOT_EXIST);
    let held = TICKETS.find((t) => t.ticketId === payload.ticketId);
    if (!held) TICKETS.push(held = {id: TICKETS.length + 1, ticketId: payload.ticketId, amount: 0, buyCount: 0, resetTime: '$NOW+1h'});
    if (payload.type === 2) {
        if (r.buyLimit >= 0 && held.buyCount + payload.count > r.buyLimit)
            return refuse(ctx, name, `the purchase limit ${r.buyLimit} is reached (${held.buyCount} bought)`, VALIDATION_FAILED);
        const gems = price(r, held.buyCount, payload.count);
        if (!account.spend('gem', gems)) return account.refuseShort(ctx, name, 'gem', gems);
        held.buyCount += payload.count;
    } else {
        const charges = account.tickets(r.exchangeId, 0);
        if (charges < payload.count) {
            ctx.report({ev: 'refused', name, why: `${payload.count} charge tickets ${r.exchangeId} asked, ${charges} held`});
            return {res: account.LACK_OF_CURRENCY, data: {}};
        }
        account.setTickets(r.exchangeId, charges - payload.count);
    }
    if (held.amount === null) held.amount = warTickets();
    held.amount += payload.count;
    ctx.report({ev: 'ticketCharge', ticketId: payload.ticketId, type: payload.type, count: payload.count});
    const gem = account.gem();
    return ctx.fixtures.expand({res: 0, data: {gem_freeAmount: gem.freeAmount, gem_paidAmount: gem.paidAmount, tickets: [row(held)]}}, {});
}

const pushOptions = {};
const offersAdded = new Set();
let reviewed = 0;

// Takes n entry tickets of a kind from the list; false (nothing taken) when fewer are held.
function takeTickets(ticketId, n) {
    const held = TICKETS.find((t) => t.ticketId === ticketId);
    if (!(n > 0)) return true;
    if (!held || held.amount === null || held.amount < n) return false;
    held.amount -= n;
    return true;
}
const ticketListRow = (ticketId) => {
    const held = TICKETS.find((t) => t.ticketId === ticketId);
    return held ? row(held) : null;
};

// What the account holds is kept in the world (../world.js) across runs.
world.keep('lobby.TICKETS', () => TICKETS);
world.keep('lobby.pushOptions', () => pushOptions);
world.keep('lobby.offersAdded', () => offersAdded);
world.keep('lobby.reviewed', () => reviewed, (v) => (reviewed = v));

module.exports = {
    takeTickets,
    ticketListRow,
    replies: {
        // "lobby:reviewInfo" takes an empty object and answers the review state (0: not asked yet).
        'lobby:reviewInfo': (payload, ctx) => {
            if (!payload || typeof payload !== 'object' || Array.isArray(payload) || Object.keys(payload).length !== 0) {
                ctx.report({ev: 'refused', name: 'lobby:reviewInfo', why: 'the request is not an empty object'});
                return {res: 1};
            }
            return {res: 0, data: {review: reviewed}};
        },
        // "lobby:ticketlist" takes an empty object and answers the player's tickets.
        'lobby:ticketlist': (payload, ctx) => {
            if (!payload || typeof payload !== 'object' || Array.isArray(payload) || Object.keys(payload).length !== 0) {
                ctx.report({ev: 'refused', name: 'lobby:ticketlist', why: 'the request is not an empty object'});
                return {res: 1};
            }
            return ctx.fixtures.expand({res: 0, data: {tickets: TICKETS.map(row)}}, {});
        },
        'lobby:ticketcharge': ticketCharge,
        // "lobby:reviewSave" {"review": 1}: the player was asked for a review; asked once.
        'lobby:reviewSave': (payload, ctx) => {
            if (!intsAre(payload, ['review']) || payload.review !== 1) return refuse(ctx, 'lobby:reviewSave', 'the request is not {review: 1}', 1);
            reviewed = 1;
            return {res: 0, data: {review: reviewed}};
        },
        // The notices of the day: none beyond the lobby reply's.
        'lobby:setNotice': (payload, ctx) => {
            if (!intsAre(payload, ['userId']) || payload.userId !== me) return refuse(ctx, 'lobby:setNotice', 'the request is not {userId} of the player', 1);
            return {res: 0, data: {notice: []}};
        },
        // The push options, each on or off.
        'lobby:saveOptionPush': (payload, ctx) => {
            const keys = ['notify', 'night', 'add', 'guildBattle'];
            if (!keysAre(payload, keys) || !keys.every((k) => typeof payload[k] === 'boolean'))
                return refuse(ctx, 'lobby:saveOptionPush', 'the request is not {notify, night, add, guildBattle} of booleans', 1);
            Object.assign(pushOptions, payload);
            return {res: 0, data: {}};
        },
        // "popup:add" {"id"}: a condition offer of the shop table's rows whose condition was met;
        // these servers sell none of them (no "package": nothing opens).
        'popup:add': (payload, ctx) => {
            if (!intsAre(payload, ['id'])) return refuse(ctx, 'popup:add', 'the request is not {id}', 1);
            const table = ctx.data.tables.get('shop');
            const rows = table ? JSON.parse(table.text).shopConditionPackageRe || [] : [];
            if (!rows.some((r) => r.id === payload.id)) return refuse(ctx, 'popup:add', `no condition offer ${payload.id}`, NOT_EXIST);
            offersAdded.add(payload.id);
            return {res: 0, data: {}};
        },
        // The player's open condition offers: none, unless the servers run with TOV_CONDITION_OFFER=1
        // or the account's preset has conditionOffer: then a condition offer of the shop table
        // runs for two hours (the lobby's limited-offer button counts it down and the offer shows
        // at lobby entry).
        'shop:popUpList': (payload, ctx) => {
            if (!empty(payload)) return refuse(ctx, 'shop:popUpList', 'the request is not an empty object', 1);
            const table = ctx.data.tables.get('shop');
            const running = Number(process.env.TOV_CONDITION_OFFER || 0) || require('./presets').account().conditionOffer;
            const rows = running && table ? JSON.parse(table.text).shopConditionPackageRe || [] : [];
            if (!rows.length) return ctx.fixtures.expand({res: 0, data: {count: 0, endTime: '$NOW', popups: []}}, {});
            // The gem package with its contents (offer 14, sold once by game/shop.js "shop:buy")
            // when the table has it, else the first.
            const row = rows.find((r) => r.id === 14) || rows[0];
            const buy = row.id === 14 ? require('./shop').conditionBought() : 0;
            const offer = {id: row.id, seq: row.seq, startDtm: '$NOW-1h', endDtm: '$NOW+2h', buy, buyCount: 1, price: 100, priceType: 2};
            return ctx.fixtures.expand({res: 0, data: {count: 1, endTime: '$NOW+2h', popups: [offer]}}, {});
        },
    },
};

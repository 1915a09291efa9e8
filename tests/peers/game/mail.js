// The mail box's game-server answers: the player's mails as the server keeps them for its run,
// received, received by category and deleted, and the advertisement mails' counters.
//
// Every request is checked as the server does: the mail requests carry the player's "userId"
// and an integer "id" of a listed mail or a "category" 0 to 2; "mail:getAd" carries only an
// integer "adId". Refusals answer the server's codes: 1048 for a mail that is not (or no longer)
// there, 1049 for an expired one, 2 for a receive-all with nothing left to receive, and 1 for a
// malformed request or an ad past its limit.
// TOV_MAIL_GET_REFUSE=<code> refuses every "mail:get" with that code.
'use strict';

const world = require('../world');
const worldContent = require('../world_other');

// Received mail and ad rewards are paid into the account's wallet (game/account.js).
const account = require('./account');
const {setAlert} = require('./checks');
const presets = require('./presets');

// The mail box's alert type: its badge counts the mails still to receive.
const MAIL_ALERT = 10201;

const NOT_EXIST = 1048;
const EXPIRED = 1049;
const ALREADY_RECEIVED = 2;
const AD_LIMIT = 3;  // the mail-ad fixture's resetValue

let state = null;

// Each mail's title as the mail box shows it, the same on every world.
const TITLES = {
    501: 'Welcome gift', 502: 'Maintenance compensation', 503: 'Login bonus', 504: 'Last week\'s event reward',
    505: 'A gift from a friend', 506: 'Purchase delivery', 507: 'Guild invitation',
};

function gold(n) {
    return {itemType: 1, itemId: 1, freeAmount: n, paidAmount: 0};
}
function gems(n) {
    return {itemType: 1, itemId: 2, freeAmount: n, paidAmount: 0};
}

function fresh() {
    // The mails are kept with this world's ids (world_other.js).
    const mail = (present, category, readed, endtime, items, extra, id = worldContent.id('mail', present)) => Object.assign({
        id, etype: 1, title: TITLES[present], szdesc: `${TITLES[present]}: with thanks from the team.`, rewardgroupId: 0, endtime, category,
        readed, items,
    }, extra || {});
    // A world whose general tab holds only expired and received mails keeps the two gifts on
    // the other tabs.
    const other = worldContent.current().mailOnOtherTabs;
    return {
        mails: [
            mail(501, other ? 2 : 0, 0, '$NOW+3d', [gold(1000)]),
            mail(502, other ? 1 : 0, 0, '$NOW+2d', [gems(50)]),
            mail(503, 0, 1, '$NOW+1d', [gold(10)]),
            mail(504, 0, 0, '$NOW-1d', [gold(99)]),
            mail(505, 2, presets.account().giftTaken ? 1 : 0, '$NOW+3d', [gold(300)]),
            mail(506, 1, 0, '$NOW+5d', [gems(100)], {etype: 2}),
            // A guild invitation: its reward group is the inviting guild.
            mail(507, 2, 0, '$NOW+5d', [], {etype: 3, rewardgroupId: 77}),
        ],
        // Ad 7 may be taken, ad 8 has reached its limit, ad 9 has no counter.
        ads: [{adId: 7, reward: 0, resetTime: '$NOW+1d'}, {adId: 8, reward: AD_LIMIT, resetTime: '$NOW+1d'}],
    };
}

function st() {
    if (!state) state = fresh();
    return state;
}

function isObject(p) {
    return p && typeof p === 'object' && !Array.isArray(p);
}

function keysAre(p, keys) {
    return isObject(p) && Object.keys(p).length === keys.length && keys.every((k) => k in p);
}

function refuse(ctx, name, why, code) {
    ctx.report({ev: 'refused', name, why});
    return {res: code || 1};
}

function expired(ctx, m) {
    return new Date(ctx.fixtures.expand(m.endtime, {})).getTime() < Date.now();
}

function reward(item) {
    return Object.assign({id: 0, groupId: 0, isHotevent: false}, item);
}

function withUser(payload, keys) {
    return keysAre(payload, ['userId'].concat(keys)) && Number.isInteger(payload.userId);
}

function category(payload) {
    return Number.isInteger(payload.category) && payload.category >= 0 && payload.category <= 2;
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('mail.state', () => state, (v) => (state = v));

// A purchase's goods sent to the mail box (a world whose cash shop delivers by mail): a new
// unread mail of the purchases' tab, kept with the others.
function deliver(title, items) {
    const s = st();
    const id = Math.max(10000, ...s.mails.map((m) => m.id)) + 1;
    s.mails.push({id, etype: 2, title, szdesc: `${title}: your purchase.`, rewardgroupId: 0, endtime: '$NOW+30d', category: 1,
        readed: 0, items});
    return id;
}

module.exports = {
    deliver,
    amendLobby(body, ctx) {
        setAlert(body, MAIL_ALERT, st().mails.filter((m) => !m.readed && !expired(ctx, m)).length);
    },
    replies: {
        'mail:list': (payload, ctx) => {
            if (!withUser(payload, [])) return refuse(ctx, 'mail:list', 'only the userId is sent');
            const s = st();
            const ads = worldContent.current().adMails === false ? [] : s.ads;
            // A mail past its end is listed no more: no tab could show it, yet the box would
            // keep the lobby's badge lit for it (it clears the badge once every listed mail is
            // read), while the lobby's count leaves it out. The account keeps it, so a box
            // opened before its end still meets the expiry refusal.
            const mail = s.mails.filter((m) => !expired(ctx, m));
            return ctx.fixtures.expand({res: 0, data: {mail, ads}}, {});
        },
        'mail:get': (payload, ctx) => {
            if (!withUser(payload, ['id']) || !Number.isInteger(payload.id))
                return refuse(ctx, 'mail:get', 'the userId and an integer id are needed');
            const forced = Number(process.env.TOV_MAIL_GET_REFUSE || 0);
            if (forced) return refuse(ctx, 'mail:get', 'refused by the switch', forced);
            const m = st().mails.find((x) => x.id === payload.id);
            if (!m || m.readed) return refuse(ctx, 'mail:get', 'no such unread mail', NOT_EXIST);
            if (expired(ctx, m)) return refuse(ctx, 'mail:get', 'the mail has expired', EXPIRED);
            m.readed = 1;
            ctx.report({ev: 'mail', what: 'get', id: m.id});
            account.earnItems(m.items);
            return {res: 0, data: {items: m.items.map(reward)}};
        },
        'mail:gets': (payload, ctx) => {
            if (!withUser(payload, ['category']) || !category(payload))
                return refuse(ctx, 'mail:gets', 'the userId and a category 0 to 2 are needed');
            const open = st().mails.filter((m) => m.category === payload.category && !m.readed && !expired(ctx, m));
            if (open.length === 0) {
                ctx.report({ev: 'refused', name: 'mail:gets', why: 'nothing left to receive'});
                return {res: ALREADY_RECEIVED};
            }
            const items = [];
            for (const m of open) {
                m.readed = 1;
                items.push(...m.items);
            }
            ctx.report({ev: 'mail', what: 'gets', ids: open.map((m) => m.id)});
            account.earnItems(items);
            return {res: 0, data: {items}};
        },
        'mail:delete': (payload, ctx) => {
            if (!withUser(payload, ['id']) || !Number.isInteger(payload.id))
                return refuse(ctx, 'mail:delete', 'the userId and an integer id are needed');
            const s = st();
            const i = s.mails.findIndex((x) => x.id === payload.id && x.readed);
            if (i < 0) return refuse(ctx, 'mail:delete', 'no such read mail', NOT_EXIST);
            s.mails.splice(i, 1);
            ctx.report({ev: 'mail', what: 'delete', id: payload.id});
            return {res: 0, data: {}};
        },
        'mail:deleteAll': (payload, ctx) => {
            if (!withUser(payload, ['category']) || !category(payload))
                return refuse(ctx, 'mail:deleteAll', 'the userId and a category 0 to 2 are needed');
            const s = st();
            const ids = s.mails.filter((m) => m.category === payload.category && m.readed).map((m) => m.id);
            if (ids.length === 0) return refuse(ctx, 'mail:deleteAll', 'no read mail in the category', NOT_EXIST);
            s.mails = s.mails.filter((m) => !ids.includes(m.id));
            ctx.report({ev: 'mail', what: 'deleteAll', ids});
            return {res: 0, data: {deleteids: ids}};
        },
        'mail:getAd': (payload, ctx) => {
            if (!keysAre(payload, ['adId']) || !Number.isInteger(payload.adId))
                return refuse(ctx, 'mail:getAd', 'only an integer adId is sent');
            const a = st().ads.find((x) => x.adId === payload.adId);
            if (!a || a.reward >= AD_LIMIT) return refuse(ctx, 'mail:getAd', 'the ad has no reward left');
            a.reward += 1;
            ctx.report({ev: 'mail', what: 'getAd', adId: a.adId});
            account.earnItems([gems(20)]);
            return ctx.fixtures.expand({res: 0, data: {ads: [a], rewards: [reward(gems(20))]}}, {});
        },
    },
};

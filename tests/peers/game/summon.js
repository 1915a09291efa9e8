// The summon answers: the banner list (sorted by the client), summons (product 1 is priced in gold, 2 in gems, 3 in
// tickets of item 1000001; product 4, the listed unit banner's, costs 30 gems and its currency
// pulls give one such ticket; products 61 to 63, the spell-group banner's, cost 1000 gold and give
// their spell's pieces; cost kinds 3 and 4 always pay with tickets; a gem pull earns a tenth of its
// price in mileage), the premium-point
// exchange and the confirmed summon's draw and take. Every request is checked key by key.
// Switches: TOV_SUMMON_INSUFFICIENT=1 refuses every summon with "Insufficient goods";
// TOV_SUMMON_REFUSE_ONCE=CODE answers only the first well-formed summon with {"res": CODE} and
// charges nothing for it.
// The price is taken from the account's wallet (game/account.js); a pull the wallet or the
// tickets held cannot pay is refused with "Insufficient goods" too.
// On the second world (world_other.js) the products have other ids and the banners other titles:
// the list and the answers carry that world's, the module keeps the present ones.
'use strict';

const world = require('../world');
const worldContent = require('../world_other');

const presets = require('./presets');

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

const TICKET = account.SUMMON_TICKET;
const PRODUCTS_PRESENT = {1: {currency: 1, price: 1000}, 2: {currency: 2, price: 300}, 3: {currency: 0, price: 1}, 4: {currency: 2, price: 30},
    61: {currency: 1, price: 1000, spell: 200501}, 62: {currency: 1, price: 1000, spell: 200601}, 63: {currency: 1, price: 1000, spell: 3000001}};
// A world may price a product's single pull otherwise (world_other.js); its ten-pull costs ten times that.
const PRICES = worldContent.current().summonPrices || {};
const PRODUCTS = Object.fromEntries(Object.entries(PRODUCTS_PRESENT).map(([id, p]) =>
    [id, id in PRICES ? Object.assign({}, p, {price: PRICES[id]}) : p]));
const priced = (id, n, price) => (id in PRICES ? PRICES[id] * (n === 1 ? 1 : 10) : price);
// The banners of the list: a unit banner (product 4) paid in gems (or one ticket 1000001 a pull) with
// premium points, and a gold banner. Their products are the summon products above.
const option = (n, currency, price, ticket, tickets) => ({
    [`currencytype${n}`]: currency, [`price${n}`]: price, [`itemType${n}`]: ticket, [`itemPrice${n}`]: tickets,
    [`boxId${n}`]: 900 + n, [`limitRewardId${n}`]: 0,
});
const BANNERS = [
    // The spell-group banner (type 6): one card per product, each box's preview (reward groups
    // 7701 to 7703) its guaranteed spell; a pull gives pieces of that spell.
    {sort: 0, type: 6, s_imgurl: 'Banner_SpellGroup_S', l_imgurl: 'Banner_SpellGroup', storyId: 0, endTime: '2099-12-31T00:00:00',
     products: [61, 62, 63].map((id, i) => Object.assign({id, type: 6, title: 'Txt_Summon_SpellGroup'},
         option(1, 1, priced(id, 1, 1000), 0, 0), option(2, 1, priced(id, 2, 10000), 0, 0), {boxId1: 7701 + i, boxId2: 7701 + i}))},
    {sort: 2, type: 1, s_imgurl: 'Banner_Knight_S', l_imgurl: 'Banner_Knight', storyId: 0, endTime: '2099-12-31T00:00:00',
     premium: {point: 0, conds: {id: 7, value: 100, reward: 9300}},
     products: [Object.assign({id: 4, type: 1, title: 'Txt_Summon_Knight'}, option(1, 2, 30, TICKET, 1), option(2, 2, 300, TICKET, 10))]},
    {sort: 1, type: 0, s_imgurl: 'Banner_Gold_S', l_imgurl: 'Banner_Gold', storyId: 301, endTime: '2099-12-31T00:00:00',
     products: [Object.assign({id: 1, type: 0, title: 'Txt_Summon_Gold'}, option(1, 1, priced(1, 1, 1000), 0, 0), option(2, 1, priced(1, 2, 10000), 0, 0))]},
];
// The summon tutorial's banner (type 999): its confirmed summon draws from product 5.
// Its comment lines go with the draw to the result screen's suggestion list.
const TUTORIAL_BANNER = {sort: 0, type: 999, s_imgurl: 'Banner_Tutorial_S', l_imgurl: 'Banner_Tutorial', storyId: 0, endTime: '2099-12-31T00:00:00',
    comments: [{no: 1, type: 2, id: 1001, text: 'Txt_Summon_Comment_1'}, {no: 2, type: 2, id: 1002, text: 'Txt_Summon_Comment_2'}],
    products: [Object.assign({id: 5, type: 999, title: 'Txt_Summon_Tutorial'}, option(1, 2, 0, 0, 0), option(2, 2, 0, 0, 0))]};
// A banner as this world lists it: its products' ids and titles.
const listed = (banner) => Object.assign({}, banner, {products: banner.products.map((p) => Object.assign({}, p, {
    id: worldContent.id('summonProduct', p.id),
    title: (worldContent.current().summonTitles || {})[p.title] || p.title,
}))});
let summonRefuseOnce = Number(process.env.TOV_SUMMON_REFUSE_ONCE || 0);
// The unit banner's premium points (condition 7) grow by one a pull; the client finds the banner
// by the condition's id.
let premiumPoint = 0;
function premiumsAfter(productId, count) {
    if (productId !== 4) return {point: count};
    premiumPoint += count;
    return {point: premiumPoint, conds: {id: 7, value: 100, reward: 9300}};
}
const card = (itemType, itemId, n) => ({id: 0, itemId, itemType, freeAmount: n, paidAmount: 0, groupId: 0, isHotevent: false});

// What the account holds is kept in the world (../world.js) across runs.
world.keep('summon.premiumPoint', () => premiumPoint, (v) => (premiumPoint = v));

module.exports = {
    replies: {
        'gacha:gachaproduct': (payload, ctx) => {
            if (!keysAre(payload, [])) return refuse(ctx, 'gacha:gachaproduct', 'the request is not an empty object');
            ctx.report({ev: 'gacha:gachaproduct'});
            // A new account (the "new" account preset) also sees the tutorial banner of the confirmed summon.
            const tutorial = presets.account().newAccount ? [TUTORIAL_BANNER] : [];
            return {res: 0, data: {products: tutorial.concat(BANNERS).map(listed)}};
        },
        'gacha:getsummon': (payload, ctx) => {
            const productId = isObject(payload) ? worldContent.presentId('summonProduct', payload.productId) : undefined;
            if (!keysAre(payload, ['productId', 'costType']) || !(productId in PRODUCTS) || ![1, 2, 3, 4].includes(payload.costType))
                return refuse(ctx, 'gacha:getsummon', 'a listed productId and costType 1 to 4 are needed');
            const p = PRODUCTS[productId];
            const count = payload.costType === 2 || payload.costType === 4 ? 10 : 1;
            const tickets = payload.costType >= 3 || p.currency === 0;
            if (process.env.TOV_SUMMON_INSUFFICIENT === '1') return {res: 3, data: {msg: 'Insufficient goods'}};
            if (summonRefuseOnce) {
                const res = summonRefuseOnce;
                summonRefuseOnce = 0;
                ctx.report({ev: 'refused', name: 'gacha:getsummon', why: `refused once with ${res} (TOV_SUMMON_REFUSE_ONCE)`});
                return {res, data: {}};
            }
            const price = tickets ? count : p.price * count;
            const held = account.tickets(TICKET, 0);
            const short = tickets ? held < price : !account.canPay(p.currency === 1 ? 'gold' : 'gem', price);
            if (short) {
                ctx.report({ev: 'refused', name: 'gacha:getsummon', why: `not enough to pay ${price}`});
                return {res: 3, data: {msg: 'Insufficient goods'}};
            }
            if (tickets) account.setTickets(TICKET, held - price);
            else account.spend(p.currency === 1 ? 'gold' : 'gem', price);
            // A gem pull earns a tenth of its price in mileage (the client's MILEAGE_TRANSFORM_COUNT).
            const mileage = !tickets && p.currency === 2 ? Math.floor(price / 10) : 0;
            account.earn('mileage', mileage);
            // A currency pull of the unit banner (product 4) also gives one summon ticket.
            if (!tickets && productId === 4) account.setTickets(TICKET, account.tickets(TICKET, 0) + 1);
            ctx.report({ev: 'gacha:getsummon', productId: payload.productId, costType: payload.costType});
            return {res: 0, data: {
                // A currency pull of the unit banner (product 4) also gives one summon ticket.
                reward: [p.spell ? card(3, p.spell, count) : card(2, 1002, 5 * count)].concat(!tickets && productId === 4 ? [card(10, TICKET, 1)] : []),
                premiums: premiumsAfter(productId, count),
                mileage: mileage ? [card(1, 10, mileage)] : [],
                currenttype: tickets ? TICKET : p.currency,
                price,
            }};
        },
        'gacha:exchangeSummonPoint': (payload, ctx) => {
            if (!keysAre(payload, ['productId', 'count']) || !Number.isInteger(payload.productId) || payload.count !== 1)
                return refuse(ctx, 'gacha:exchangeSummonPoint', 'an integer productId and count 1 are needed');
            account.earn('gold', 100);
            return {res: 0, data: {reward: [card(1, 1, 100)], premium: {point: 0}}};
        },
        'gacha:confirmedGacha': (payload, ctx) => {
            if (!keysAre(payload, ['productId']) || !Number.isInteger(payload.productId))
                return refuse(ctx, 'gacha:confirmedGacha', 'an integer productId alone is needed');
            return {res: 0, data: [card(2, 1001, 10)]};
        },
        'gacha:confirmedGachaGet': (payload, ctx) => {
            if (!keysAre(payload, ['productId']) || !Number.isInteger(payload.productId))
                return refuse(ctx, 'gacha:confirmedGachaGet', 'an integer productId alone is needed');
            return {res: 0, data: {reward: {items: [{itemType: 2, itemId: 1001, freeAmount: 10, paidAmount: 0}]}}};
        },
    },
};

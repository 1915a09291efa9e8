// The shop answers: shop lists, buys with game currency, stock resets, package rewards and the
// two server halves of an in-app purchase. Every request is checked key by key.
// Slots: 1001 is a gem pack ("pType"), 1002 a pack whose items hold two boxes that open at
// once (box 400002), every other slot gives 100 gold.
// The lists carry the shop table's tabs (tests/peers/fixtures/tables/shop.json): the normal shop
// is the gold tab (group 20: slot 2001 a large row, 2002 and 2003 small rows, gold for gems);
// the cash shop is group 10 with the money slot 70 (store code "gem.pack.1") and the recommended
// tab showing the same slot, and the costume package tab (store 29, group 69: slot 6901, store
// code "costume.pack.1", bought once; its receipt gives the costume 1001901 and 300 gems; a
// payload for it once bought is refused with 3). Slot 2003 is sold out on the server: its buy is refused
// with 3. A payload names its slot and group, and the receipt of an issued payload is answered as
// the gem pack of that group; any other receipt (an unfinished purchase) gives 300 gold.
// The cash shop also lists the relay package (group 42, below) and the limited offers (group 40: banner slots 4001 for money, "limit.pack.1",
// and 4002 for 120 gems) and the season-pass products (group 41: 4101 the battle pass, 4102 the
// royal pass).
// Switches: TOV_SHOP_BUY_FAIL=CODE refuses every "shop:buy" with that code;
// TOV_SHOP_EFFECTUATE_CODE=CODE answers every "shop:effectuate" with that code ("2764": granted
// before, with the purchase's ids, or with the transaction TOV_SHOP_GRANTED_OTHER names);
// TOV_SHOP_EFFECTUATE_TWICE=1 answers a granted receipt twice; TOV_FIRST_PAYMENT=1 runs the
// first-payment offer (the lobby reply lists it).
// A receipt of a transaction already granted is answered 2764 as well.
// On the second world (world_other.js) the slots and the cash shop's offer and pass tabs have other
// ids, the gold tab's rows other names and prices, and the normal shop two more tabs: the lists
// and answers carry that world's ids, the module keeps the present ones.
// Purchases go through the account's wallet (game/account.js): a gold or gem price (the slot's
// product row in the shop table) is taken from it and refused with code 2 when short; the goods'
// gold and gems are paid into it, and the currency pack replies ("pType") carry its totals less
// what their items bring (the client adds the items to the totals); a buy priced in gold or gems
// answers as a pack of the currency it took. A granted receipt is
// reported ({"ev":"granted"}).
'use strict';

const world = require('../world');
const worldContent = require('../world_other');

const account = require('./account');
const {localTime} = require('./checks');

let shopTable = null;
// The product row of a slot of this world: the shop table's row of the slot's product group.
function productRow(slotId) {
    loadShopTable();
    const slot = (shopTable.shopSlotItem || []).find((r) => r.id === slotId);
    return slot && (shopTable.shopProductGroupId || []).find((r) => r.productGroupId === slot.productGroupId);
}
// The price of a slot's product: the shop table's product row of the slot's product group.
function loadShopTable() {
    if (shopTable) return;
    const file = require('path').join(__dirname, '..', 'fixtures', 'tables', 'shop.json');
    shopTable = worldContent.table('shop', JSON.parse(require('fs').readFileSync(file, 'utf8')));
}
function slotPrice(slotId) {
    const row = productRow(slotId);
    if (!row) return null;
    const kind = {1: 'gold', 2: 'gem'}[row.priceType];
    return kind ? {kind, price: Number(row.price || 0)} : null;
}

// A currency pack's reply fields for gold or gems. The client writes these totals and then adds
// the reply's items, so the totals are the wallet's less what the items bring of that currency:
// totals and items together make the wallet.
function currencyPack(kind, items) {
    const id = kind === 'gold' ? 1 : account.GEM_ID;
    const held = kind === 'gold' ? account.gold() : account.gem();
    let free = held.freeAmount;
    let paid = held.paidAmount;
    for (const it of items || [])
        if (it && Number(it.itemType) === 1 && it.itemId === id) {
            free -= Number(it.freeAmount || 0);
            paid -= Number(it.paidAmount || 0);
        }
    return {pType: id, free, paid};
}

// A reply with its items and the pack's totals (gems unless the currency is named).
function packReply(fields, items, kind = 'gem') {
    return {res: 0, data: Object.assign(fields, currencyPack(kind, items), {items})};
}

function isObject(p) {
    return p && typeof p === 'object' && !Array.isArray(p);
}

function keysAre(p, keys) {
    return isObject(p) && Object.keys(p).length === keys.length && keys.every((k) => k in p);
}

function ints(p, keys) {
    return keys.every((k) => Number.isInteger(p[k]));
}

function refuse(ctx, name, why) {
    ctx.report({ev: 'refused', name, why});
    return {res: 1};
}

const gold = (n) => ({itemType: 1, itemId: 1, freeAmount: n, paidAmount: 0});
const buys = new Map();
// The costumes the cash shop's packages gave, with when: a later login lists them as the player's.
const costumesBought = new Map();
const payloads = new Map();  // issued payload -> {slotId, groupId}
// Store transactions the server has granted: a receipt sent again is answered 2764 (granted
// before). "GPA.GRANTED" was granted in an earlier run whose store finish never happened.
const granted = new Set(['GPA.GRANTED']);
let payloadCount = 0;
const farFuture = '2099-12-31T23:59:59';

// TOV_SHOP_NO_LIMITS=1 lists every slot as not bought yet, so a road can be played any number of
// times on one server set (the gold row's table limit is 5).
// An untimed slot or tab says -1 (the client shows every other value as its time left).
// A slot is named by its present id and listed with this world's (its product row's id with it).
const slotOf = (slotId, shopProductId, slot) => {
    const id = worldContent.id('shopSlot', slotId);
    const product = productRow(id);
    return {slot, buy: Number(process.env.TOV_SHOP_NO_LIMITS || 0) ? 0 : buys.get(slotId) || 0,
        remainSec: -1, slotId: id, shopProductId: product ? product.id : shopProductId};
};
// The next local midnight, when a daily tab's goods change.
function nextMidnight() {
    const d = new Date();
    d.setHours(24, 0, 0, 0);
    const pad = (n) => String(n).padStart(2, '0');
    return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}T00:00:00`;
}
const tab = (id, groupId, shopSlotItemId, shopitem, resetEndDtm = farFuture) =>
    ({id: worldContent.id('shopTab', id), groupId: worldContent.id('shopTab', groupId), seq: 1, shopSlotItemId, remainSec: -1,
        resetItemCost: 0, resetCount: 0, resetEndDtm, shopitem});
// The normal shop's tabs this world adds (none on the present world).
const moreTabs = () => (worldContent.current().shopTabs || []).map((t) =>
    tab(t.id, t.groupId, t.shopSlotItemId, t.slots.map(([slotId, product, , n]) => slotOf(slotId, product, n)), nextMidnight()));

// The gold tab's rows and its reset: 50 gold, at most three times (the shop table's limit).
const goldTabSlots = () => [slotOf(2001, 20, 1), slotOf(2002, 21, 2), slotOf(2003, 21, 3)];
const GOLD_RESET_COST = 50;
const GOLD_RESET_LIMIT = 3;
const resets = {count: 0};

// The limited offers (banner rows; their offer rows of step 1 mark 4001 new and 4002 last chance):
// 4001 a money bundle ending in two days and an hour, 4002 a gem-priced one ending in 90 minutes.
const limitedOffers = () => [
    Object.assign(slotOf(4001, 401, 1), {remainSec: 2 * 86400 + 3600, seq: 1}),
    Object.assign(slotOf(4002, 402, 2), {remainSec: 5400, seq: 1}),
];

// The relay package (group 42, slot type 13): three steps sold in order for money, each once
// ("relay.pack.1" to "relay.pack.3"); a step's payload is refused with 3 until the one before it is
// bought.
const RELAY_SLOTS = [4201, 4202, 4203];
const relaySteps = () => RELAY_SLOTS.map((id, i) => slotOf(id, 421 + i, i + 1));

// The account's wallet for a report: what the client must show after the purchase.
function wallet() {
    const w = account.wallet();
    return {gems: w.gemFree + w.gemPaid, gold: w.gold};
}

// The goods of a game-currency buy (the wallet is paid here): the gem packs give 300 free gems,
// 1001 also 10 gold; the limited gold bundle 4002 5,000 gold; every other slot 100 gold. A row priced in gold or gems is answered with
// the totals of the currency it took, as a currency pack, so the device pays what the servers
// took.
function buyGoods(slotId, buy, cost) {
    if (slotId === 1001 || slotId === 1002) account.earn('gem', 300);
    if (slotId === 1001) {
        account.earn('gold', 10);
        return packReply({buy}, [gold(10)]);
    }
    if (slotId === 1002) {
        const box = require('./box');
        box.stock(9100001, 2);
        box.stock(9100002, 1);
        return packReply({buy}, [
            {itemType: 4, itemId: 400002, id: 9100001, freeAmount: 2, paidAmount: 0},
            {itemType: 4, itemId: 400002, id: 9100002, freeAmount: 1, paidAmount: 0},
        ]);
    }
    // The limited gold bundle (4002) brings its product's 5,000 gold.
    const n = slotId === 4002 ? 5000 : 100;
    account.earn('gold', n);
    if (cost) return packReply({buy}, [gold(n)], cost.kind);
    return {res: 0, data: {buy, items: [gold(100)]}};
}

// The condition offer sold (game/lobby.js "shop:popUpList"): offer 14's package of the shop
// table, once, priced 100 gems; its goods go to the mail box.
const CONDITION_OFFER = {id: 14, price: 100, buyCount: 1};
function conditionOffer(slotId, groupId) {
    loadShopTable();
    const row = (shopTable.shopConditionPackageRe || []).find((r) => r.id === CONDITION_OFFER.id);
    return row && row.shopSlotItemId === slotId && row.shopProductGroupId === groupId ? row : null;
}
function conditionBought() {
    return buys.get(`condition.${CONDITION_OFFER.id}`) || 0;
}
function buyConditionOffer(row, ctx) {
    const key = `condition.${row.id}`;
    if (conditionBought() >= CONDITION_OFFER.buyCount) return {res: 3};
    // The device applies nothing of a package's answer (its goods wait in the mail box), so the
    // price is only checked here, not taken: the gems the device shows stay the servers'.
    if (account.gem().freeAmount + account.gem().paidAmount < CONDITION_OFFER.price) {
        ctx.report({ev: 'refused', name: 'shop:buy', why: `not enough gem for ${CONDITION_OFFER.price}`});
        return {res: 2};
    }
    const buy = conditionBought() + 1;
    buys.set(key, buy);
    const product = (shopTable.shopProductGroupId || []).find((r) => r.id === row.shopProductGroupId);
    const file = require('path').join(__dirname, '..', 'fixtures', 'tables', 'rewardPreview.json');
    const preview = JSON.parse(require('fs').readFileSync(file, 'utf8')).rewardPreview || [];
    const items = preview.filter((r) => product && r.rewardGroupId === product.rewardGroupId)
        .map((r) => ({itemType: r.itemType, itemId: r.itemId, freeAmount: r.freeAmount, paidAmount: r.paidAmount}));
    const mail = require('./mail').deliver('Purchase delivery', items);
    ctx.report(Object.assign({ev: 'bought', slotId: row.shopSlotItemId, offer: row.id, mail}, wallet()));
    return {res: 0, data: {buy, items}};
}

// The goods of a receipt not granted before (the wallet is paid here).
function grant(payload, ctx) {
    const issued = payloads.get(payload.userPayload);
    if (issued) {
        payloads.delete(payload.userPayload);
        const buy = (buys.get(issued.slotId) || 0) + 1;
        buys.set(issued.slotId, buy);
        const ids = {payId: payload.payId, transasctionId: payload.transasctionId, slotId: worldContent.id('shopSlot', issued.slotId),
            groupId: issued.groupId, buy};
        if (issued.slotId === 6901) {
            account.earn('gem', 300, true);
            costumesBought.set(1001901, localTime(new Date()));
            return packReply(ids, [
                {itemType: 7, itemId: 1001901, id: 9300001, freeAmount: 1, paidAmount: 0},
                {itemType: 1, itemId: 2, freeAmount: 0, paidAmount: 300}]);
        }
        // A season pass (a product of item type 9): the pass itself, its track paid in the season
        // the lobby shows from now on; no currency.
        loadShopTable();
        const product = (shopTable.shopProductGroupId || []).find((r) => r.id === issued.groupId);
        const track = product && product.itemType === 9 ? {80300005: 'battle', 80300006: 'royal'}[product.itemId] : null;
        if (track) {
            require('./pass').buyPass(track);
            ctx.report({ev: 'passBought', track});
            return {res: 0, data: Object.assign(ids, {items: [{itemType: 9, itemId: product.itemId, freeAmount: 1, paidAmount: 0}]})};
        }
        const bought = {itemType: 1, itemId: 2, freeAmount: 0, paidAmount: 100};
        // A world whose cash shop sends its goods to the mail box: the answer names them, the
        // wallet is paid when the mail is taken.
        if (worldContent.current().purchasesByMail) {
            const id = require('./mail').deliver('Purchase delivery', [bought]);
            ctx.report({ev: 'shop:mailed', slotId: ids.slotId, mail: id});
            return {res: 0, data: Object.assign(ids, {items: [bought]})};
        }
        account.earn('gem', 100, true);
        return packReply(ids, [bought]);
    }
    account.earn('gold', 300);
    return {res: 0, data: {payId: payload.payId, transasctionId: payload.transasctionId, slotId: 0, groupId: 0,
        items: [gold(300)]}};
}

// TOV_SHOP_EFFECTUATE_TWICE=1 sends a granted receipt's answer a second time, a moment later,
// as a server that repeats an answer does.
function twice(body) {
    if (!Number(process.env.TOV_SHOP_EFFECTUATE_TWICE || 0)) return body;
    return Object.assign({}, body, {$then: [{event: 'shop:effectuate', body: JSON.parse(JSON.stringify(body)), after: 50}]});
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('shop.buys', () => buys);
world.keep('shop.costumesBought', () => costumesBought);
world.keep('shop.payloads', () => payloads);
world.keep('shop.granted', () => granted);
world.keep('shop.resets', () => resets.count, (v) => (resets.count = v));
world.keep('shop.payloadCount', () => payloadCount, (v) => (payloadCount = v));

module.exports = {
    // The purchases made of the condition offer (game/lobby.js lists it with them).
    conditionBought,
    amendLogin(body) {
        const user = body && body.data && body.data.user;
        if (!user || !costumesBought.size) return;
        user.userCostume = Array.isArray(user.userCostume) ? user.userCostume : [];
        const me = user.userdata ? user.userdata.userId : 0;
        [...costumesBought].forEach(([costumeId, createDtm], i) => {
            if (!user.userCostume.some((c) => c.costumeId === costumeId))
                user.userCostume.push({id: 9300001 + i, userId: me, costumeId, createDtm});
        });
    },
    replies: {
        'shop:list': (payload, ctx) => {
            if (!keysAre(payload, ['type']) || ![1, 2].includes(payload.type)) return refuse(ctx, 'shop:list', 'type 1 or 2 alone is needed');
            ctx.report({ev: 'shop:list', type: payload.type});
            if (payload.type === 1)
                return {res: 0, data: {shopList: [tab(1, 10, 111, [slotOf(70, 7, 1)]), tab(29, 69, 169, [slotOf(6901, 691, 1)]),
                    tab(40, 40, 140, limitedOffers()), tab(41, 41, 141, [slotOf(4101, 411, 1), slotOf(4102, 412, 2)]),
                    tab(42, 42, 142, relaySteps())],
                    recommend: {shopItems: [slotOf(70, 7, 1)], banners: []}}};
            // The gold tab's goods change daily; a reset brings them again for its gold.
            return {res: 0, data: {shopList: [Object.assign(tab(2, 20, 120, goldTabSlots(), nextMidnight()),
                {resetItemCost: GOLD_RESET_COST, resetCount: resets.count})].concat(moreTabs())}};
        },
        'shop:buy': (payload, ctx) => {
            if (!keysAre(payload, ['userId', 'slotId', 'groupId']) || !ints(payload, ['userId', 'slotId', 'groupId']))
                return refuse(ctx, 'shop:buy', 'integer userId, slotId and groupId are needed');
            const code = Number(process.env.TOV_SHOP_BUY_FAIL || 0);
            ctx.report({ev: 'shop:buy', slotId: payload.slotId, res: code});
            if (code) return {res: code};
            const offer = conditionOffer(payload.slotId, payload.groupId);
            if (offer) return buyConditionOffer(offer, ctx);
            const slotId = worldContent.presentId('shopSlot', payload.slotId);
            if (slotId === 2003) return {res: 3};
            const cost = slotPrice(payload.slotId);
            if (cost && !account.spend(cost.kind, cost.price)) {
                ctx.report({ev: 'refused', name: 'shop:buy', why: `not enough ${cost.kind} for ${cost.price}`});
                return {res: 2};
            }
            const buy = (buys.get(slotId) || 0) + 1;
            buys.set(slotId, buy);
            const body = buyGoods(slotId, buy, cost);
            ctx.report(Object.assign({ev: 'bought', slotId: payload.slotId}, wallet()));
            return body;
        },
        // Only the gold tab resets: its gold is taken from the wallet (2 when short), the tab's
        // limit of the shop table (3) is kept, and its goods come back on offer.
        'shop:reset': (payload, ctx) => {
            if (!keysAre(payload, ['userId', 'groupId', 'seq']) || !ints(payload, ['userId', 'groupId', 'seq']))
                return refuse(ctx, 'shop:reset', 'integer userId, groupId and seq are needed');
            if (payload.groupId !== worldContent.id('shopTab', 20) || payload.seq !== 1)
                return refuse(ctx, 'shop:reset', `tab ${payload.groupId}/${payload.seq} does not reset`);
            if (resets.count >= GOLD_RESET_LIMIT) {
                ctx.report({ev: 'shop:reset', res: 3});
                return {res: 3};
            }
            if (!account.spend('gold', GOLD_RESET_COST)) {
                ctx.report({ev: 'refused', name: 'shop:reset', why: `not enough gold for ${GOLD_RESET_COST}`});
                return {res: 2};
            }
            resets.count += 1;
            for (const id of [2001, 2002, 2003]) buys.delete(id);
            ctx.report(Object.assign({ev: 'shop:reset', res: 0, resetCount: resets.count}, wallet()));
            const held = account.gold();
            return {res: 0, data: {pType: 1, free: held.freeAmount, paid: held.paidAmount, resetlist: goldTabSlots(),
                resetCount: resets.count, resetItemCost: GOLD_RESET_COST}};
        },
        'shop:monthlyPackageReward': (payload, ctx) => {
            if (!keysAre(payload, ['slotId', 'groupId']) || !ints(payload, ['slotId', 'groupId']))
                return refuse(ctx, 'shop:monthlyPackageReward', 'integer slotId and groupId are needed');
            return {res: 0, data: {slotId: payload.slotId, groupId: payload.groupId, day: 3}};
        },
        'shop:growthPackageReward': (payload, ctx) => {
            if (!keysAre(payload, ['slotId', 'groupId']) || !ints(payload, ['slotId', 'groupId']))
                return refuse(ctx, 'shop:growthPackageReward', 'integer slotId and groupId are needed');
            return {res: 0, data: {slotId: payload.slotId, groupId: payload.groupId, seq: 2}};
        },
        'shop:payload': (payload, ctx) => {
            if (!keysAre(payload, ['slotId', 'groupId', 'inAppCode']) || !ints(payload, ['slotId', 'groupId']) ||
                typeof payload.inAppCode !== 'string' || payload.inAppCode === '')
                return refuse(ctx, 'shop:payload', 'integer slotId and groupId and a store code are needed');
            const slotId = worldContent.presentId('shopSlot', payload.slotId);
            if (slotId === 6901 && (payload.groupId !== 691 || payload.inAppCode !== 'costume.pack.1'))
                return refuse(ctx, 'shop:payload', 'the costume slot is group 691, store code "costume.pack.1"');
            if (slotId === 6901 && (buys.get(6901) || 0) >= 1) {
                ctx.report({ev: 'shop:payload', slotId: payload.slotId, res: 3});
                return {res: 3};
            }
            const relayStep = RELAY_SLOTS.indexOf(slotId);
            if (relayStep >= 0 && ((buys.get(slotId) || 0) >= 1 || (relayStep > 0 && !buys.get(RELAY_SLOTS[relayStep - 1])))) {
                ctx.report({ev: 'shop:payload', slotId: payload.slotId, res: 3});
                return {res: 3};
            }
            const issued = 'server-payload-secret-' + (++payloadCount);
            payloads.set(issued, {slotId, groupId: payload.groupId});
            ctx.report({ev: 'shop:payload', slotId: payload.slotId, groupId: payload.groupId, inAppCode: payload.inAppCode});
            return {res: 0, data: {payload: issued, slotId: payload.slotId, groupId: payload.groupId,
                inAppCode: payload.inAppCode}};
        },
        'shop:effectuate': (payload, ctx) => {
            const keys = ['payId', 'purchaseToken', 'userPayload', 'transasctionId', 'purchaseTime', 'storeProductId', 'store'];
            if (!keysAre(payload, keys) || !ints(payload, ['payId', 'purchaseTime']) || payload.store !== 'aos' ||
                !['purchaseToken', 'userPayload', 'transasctionId', 'storeProductId'].every((k) => typeof payload[k] === 'string'))
                return refuse(ctx, 'shop:effectuate', 'the purchase record with integer ids, texts and store "aos" is needed');
            const code = Number(process.env.TOV_SHOP_EFFECTUATE_CODE || 0) || (granted.has(payload.transasctionId) ? 2764 : 0);
            ctx.report({ev: 'shop:effectuate', transaction: payload.transasctionId, res: code});
            if (code === 2764) {
                // TOV_SHOP_GRANTED_OTHER names another purchase in the answer.
                const named = process.env.TOV_SHOP_GRANTED_OTHER || payload.transasctionId;
                return {res: 2764, data: {transasctionId: named, payId: payload.payId}};
            }
            if (code) return {res: code};
            granted.add(payload.transasctionId);
            const body = grant(payload, ctx);
            ctx.report(Object.assign({ev: 'granted', transaction: payload.transasctionId}, wallet()));
            return twice(body);
        },
    },
    // The first-payment offer (event 920, its days the mission group 901), when it runs (with
    // TOV_FIRST_PAYMENT=1, or for an account preset with firstPayment).
    amendLobby(body) {
        const shown = Number(process.env.TOV_FIRST_PAYMENT || 0) || require('./presets').account().firstPayment;
        if (!shown || !body.data) return;
        const pad = (n) => String(n).padStart(2, '0');
        const at = (h) => {
            const d = new Date(Date.now() + h * 3600 * 1000);
            return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}T${pad(d.getHours())}:` +
                `${pad(d.getMinutes())}:${pad(d.getSeconds())}`;
        };
        body.data.firstPayment = [{eventId: 920, startDt: at(-24), endDt: at(24 * 6), closeDt: at(24 * 7),
            leftDuration: 0, forever: false, eventTarget: 0, show: true}];
    },
};

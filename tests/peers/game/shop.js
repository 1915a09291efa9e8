// The shop answers: shop lists, buys with game currency, stock resets, package rewards and the
// two server halves of an in-app purchase. Every request is checked key by key.
// Slots: 1001 is a gem pack ("pType"), 1002 a pack whose items hold two boxes that open at
// once (box 400002), every other slot gives 100 gold.
// Switches: TOV_SHOP_BUY_FAIL=CODE refuses every "shop:buy" with that code;
// TOV_SHOP_EFFECTUATE_CODE=CODE answers every "shop:effectuate" with that code ("2764": granted
// before, with the purchase's ids).
'use strict';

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

module.exports = {
    replies: {
        'shop:list': (payload, ctx) => {
            if (!keysAre(payload, ['type']) || ![1, 2].includes(payload.type)) return refuse(ctx, 'shop:list', 'type 1 or 2 alone is needed');
            ctx.report({ev: 'shop:list', type: payload.type});
            if (payload.type === 1) return {res: 0, data: {tabs: [{groupId: 10, slots: [1001, 1002]}]}};
            return {res: 0, data: {shopList: [{groupId: 20, slots: [2001]}]}};
        },
        'shop:buy': (payload, ctx) => {
            if (!keysAre(payload, ['userId', 'slotId', 'groupId']) || !ints(payload, ['userId', 'slotId', 'groupId']))
                return refuse(ctx, 'shop:buy', 'integer userId, slotId and groupId are needed');
            const code = Number(process.env.TOV_SHOP_BUY_FAIL || 0);
            ctx.report({ev: 'shop:buy', slotId: payload.slotId, res: code});
            if (code) return {res: code};
            const buy = (buys.get(payload.slotId) || 0) + 1;
            buys.set(payload.slotId, buy);
            if (payload.slotId === 1001) return {res: 0, data: {buy, pType: 2, free: 600, paid: 50, items: [gold(10)]}};
            if (payload.slotId === 1002)
                return {res: 0, data: {buy, pType: 2, free: 600, paid: 0, items: [
                    {itemType: 4, itemId: 400002, id: 9100001, freeAmount: 2, paidAmount: 0},
                    {itemType: 4, itemId: 400002, id: 9100002, freeAmount: 1, paidAmount: 0},
                ]}};
            return {res: 0, data: {buy, items: [gold(100)]}};
        },
        'shop:reset': (payload, ctx) => {
            if (!keysAre(payload, ['userId', 'groupId', 'seq']) || !ints(payload, ['userId', 'groupId', 'seq']))
                return refuse(ctx, 'shop:reset', 'integer userId, groupId and seq are needed');
            return {res: 0, data: {pType: 2, free: 500, paid: 0, resetlist: [], resetCount: 1, resetItemCost: 50}};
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
            return {res: 0, data: {payload: 'server-payload-secret', slotId: payload.slotId, groupId: payload.groupId,
                inAppCode: payload.inAppCode}};
        },
        'shop:effectuate': (payload, ctx) => {
            const keys = ['payId', 'purchaseToken', 'userPayload', 'transasctionId', 'purchaseTime', 'storeProductId', 'store'];
            if (!keysAre(payload, keys) || !ints(payload, ['payId', 'purchaseTime']) || payload.store !== 'aos' ||
                !['purchaseToken', 'userPayload', 'transasctionId', 'storeProductId'].every((k) => typeof payload[k] === 'string'))
                return refuse(ctx, 'shop:effectuate', 'the purchase record with integer ids, texts and store "aos" is needed');
            const code = Number(process.env.TOV_SHOP_EFFECTUATE_CODE || 0);
            ctx.report({ev: 'shop:effectuate', transaction: payload.transasctionId, res: code});
            if (code === 2764) return {res: 2764, data: {transasctionId: payload.transasctionId, payId: payload.payId}};
            if (code) return {res: code};
            return {res: 0, data: {payId: payload.payId, transasctionId: payload.transasctionId, slotId: 0, groupId: 0,
                items: [gold(300)]}};
        },
    },
};

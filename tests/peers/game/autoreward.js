// The idle-reward box's game-server answers: the gathered rewards and their collection.
'use strict';

function isObject(p) {
    return p && typeof p === 'object' && !Array.isArray(p);
}

module.exports = {
    replies: {
        // "autoReward:list" takes an empty object and answers the gathered rewards.
        'autoReward:list': (payload, ctx) => {
            if (!isObject(payload) || Object.keys(payload).length !== 0) {
                ctx.report({ev: 'refused', name: 'autoReward:list', why: 'the request is not an empty object'});
                return {res: 1};
            }
            return ctx.fixtures.expand({
                res: 0,
                data: {
                    eventtime: '$NOW-2h',
                    items: [
                        {itemType: 1, itemId: 1, freeAmount: 1200, paidAmount: 0},
                        {itemType: 5, itemId: 7100001, freeAmount: 3, paidAmount: 0},
                    ],
                },
            }, {});
        },
        // "autoReward:levelUp" takes an empty object and answers the new level.
        'autoReward:levelUp': (payload, ctx) => {
            if (!isObject(payload) || Object.keys(payload).length !== 0) {
                ctx.report({ev: 'refused', name: 'autoReward:levelUp', why: 'the request is not an empty object'});
                return {res: 1};
            }
            return {res: 0, data: {level: 2}};
        },
        // "autoReward:get" carries the user id and the two options (1 or 0).
        'autoReward:get': (payload, ctx) => {
            const flag = (v) => v === 0 || v === 1;
            if (!isObject(payload) || payload.userId === undefined || !flag(payload.breakNormal) ||
                !flag(payload.breakRare)) {
                ctx.report({ev: 'refused', name: 'autoReward:get', why: 'userId, breakNormal and breakRare (0 or 1) are needed'});
                return {res: 1};
            }
            // The goods collected are the account's: its wallet takes their gold.
            const items = [{itemType: 1, itemId: 1, freeAmount: 1200, paidAmount: 0}];
            require('./account').earnItems(items);
            return ctx.fixtures.expand({res: 0, data: {eventtime: '$NOW', items}}, {});
        },
    },
};

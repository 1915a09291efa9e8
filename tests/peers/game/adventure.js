// Adventure answers of the game server: the chapter rewards ("kingdomReward:get" pays a chapter's
// finish reward once, "kingdomReward:list" lists the chapters cleared, received or not; the login
// carries the same list). A chapter is cleared when the story clears its last stage (story.js). Strict as the server is: a
// malformed request is refused with res 1; a chapter claimed twice or one without a reward is
// refused with res 2. The character stories answer in charstory.js.
'use strict';

const world = require('../world');
const account = require('./account');

const isInt = (v) => Number.isInteger(v);
const keysAre = (o, keys) => {
    const k = Object.keys(o || {});
    return k.length === keys.length && k.every((name, i) => name === keys[i]);
};

const rewards = new Map([  // kingdom -> reward
    [1, [{type: 1, itemId: 1, freeAmount: 100, paidAmount: 0}]],
    [2, [{type: 1, itemId: 1, freeAmount: 100, paidAmount: 0}]],
]);
const claimed = new Set();
const cleared = new Set();  // chapters whose last stage the story cleared

// What the account holds is kept in the world (../world.js) across runs.
world.keep('adventure.claimed', () => claimed);
world.keep('adventure.cleared', () => cleared);

// Received chapters first, then the cleared ones still waiting (reward 0).
const rewardList = () => [
    ...[...claimed].map((k) => ({kingdom: k, reward: 1})),
    ...[...cleared].filter((k) => !claimed.has(k)).map((k) => ({kingdom: k, reward: 0})),
];

module.exports = {
    // The story cleared the last stage of this chapter: its reward now waits to be claimed.
    clearChapter: (kingdom) => cleared.add(kingdom),
    amendLogin(body) {
        const user = body && body.data && body.data.user;
        if (user) user.userKingdomRewards = rewardList();
    },
    replies: {
        'kingdomReward:get': (payload) => {
            if (!keysAre(payload, ['kingdom']) || !isInt(payload.kingdom)) return {res: 1, data: {}};
            if (!rewards.has(payload.kingdom) || claimed.has(payload.kingdom)) return {res: 2, data: {}};
            claimed.add(payload.kingdom);
            // What it pays is the account's: the gold (currency 1) the rewards hold.
            for (const r of rewards.get(payload.kingdom))
                if (r.type === 1 && r.itemId === 1) account.earn('gold', r.freeAmount);
            return {res: 0, data: {kingdom: payload.kingdom, reward: rewards.get(payload.kingdom)}};
        },
        'kingdomReward:list': (payload) => {
            if (!keysAre(payload, [])) return {res: 1, data: {}};
            return {res: 0, data: {userKingdomRewards: rewardList()}};
        },
    },
};

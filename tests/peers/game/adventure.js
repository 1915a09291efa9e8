// Adventure answers of the game server: the chapter rewards ("kingdomReward:get" pays chapter 1's
// finish reward once, "kingdomReward:list" lists what was claimed). Strict as the server is: a
// malformed request is refused with res 1; a chapter claimed twice or one without a reward is
// refused with res 2. The character stories answer in charstory.js.
'use strict';

const world = require('../world');

const isInt = (v) => Number.isInteger(v);
const keysAre = (o, keys) => {
    const k = Object.keys(o || {});
    return k.length === keys.length && k.every((name, i) => name === keys[i]);
};

const rewards = new Map([[1, [{type: 1, itemId: 1, freeAmount: 100, paidAmount: 0}]]]);  // kingdom -> reward
const claimed = new Set();

// What the account holds is kept in the world (../world.js) across runs.
world.keep('adventure.claimed', () => claimed);

module.exports = {
    replies: {
        'kingdomReward:get': (payload) => {
            if (!keysAre(payload, ['kingdom']) || !isInt(payload.kingdom)) return {res: 1, data: {}};
            if (!rewards.has(payload.kingdom) || claimed.has(payload.kingdom)) return {res: 2, data: {}};
            claimed.add(payload.kingdom);
            return {res: 0, data: {kingdom: payload.kingdom, reward: rewards.get(payload.kingdom)}};
        },
        'kingdomReward:list': (payload) => {
            if (!keysAre(payload, [])) return {res: 1, data: {}};
            return {res: 0, data: {userKingdomRewards: [...claimed].map((k) => ({kingdom: k, reward: 1}))}};
        },
    },
};

// Adventure answers of the game server: the chapter rewards ("kingdomReward:get" pays chapter 1's
// finish reward once, "kingdomReward:list" lists what was claimed) and the character stories
// ("charStory:info" reports none; "charStory:unsetNew" and "charStory:reward" answer for any
// story the client names). Strict as the server is: a malformed request is refused with res 1; a
// chapter claimed twice or one without a reward is refused with res 2, a story chapter settled
// twice with res 3. "charStory:battleEnd" takes a character story battle's end {iswin, storyId,
// seq, mode (0, 1 or 100)} and answers its reward (none; the experience after it is the player's);
// the switch TOV_CHARSTORY_END_REFUSE=CODE answers every end report {"res": CODE}. Reports:
// {"ev":"charStoryEnd","story":S,"seq":Q,"mode":M,"win":W}.
'use strict';

const isInt = (v) => Number.isInteger(v);
const keysAre = (o, keys) => {
    const k = Object.keys(o || {});
    return k.length === keys.length && k.every((name, i) => name === keys[i]);
};

const rewards = new Map([[1, [{type: 1, itemId: 1, freeAmount: 100, paidAmount: 0}]]]);  // kingdom -> reward
const claimed = new Set();
const settled = new Set();  // "story:mode:seq" of the settled character story chapters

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
        'charStory:info': (payload) => {
            if (!keysAre(payload, [])) return {res: 1, data: {}};
            return {res: 0, data: {infos: []}};
        },
        'charStory:battleEnd': (payload, ctx) => {
            if (!keysAre(payload, ['iswin', 'storyId', 'seq', 'mode']) || ![0, 1].includes(payload.iswin) ||
                ![payload.storyId, payload.seq].every(isInt) || ![0, 1, 100].includes(payload.mode))
                return {res: 1, data: {}};
            ctx.report({ev: 'charStoryEnd', story: payload.storyId, seq: payload.seq, mode: payload.mode,
                        win: payload.iswin === 1});
            const refuse = Number(process.env.TOV_CHARSTORY_END_REFUSE || 0);
            if (refuse) return {res: refuse, data: {}};
            const exp = ctx.data.replies.login.data.user.userdata.exp;
            return {
                res: 0,
                data: {
                    reward: {id: payload.storyId, mode: payload.mode, seq: payload.seq, rewardExp: 0, afterExp: exp,
                             levelUpItems: [], reward: [], tickets: []},
                },
            };
        },
        'charStory:unsetNew': (payload) => {
            if (!keysAre(payload, ['id']) || !isInt(payload.id)) return {res: 1, data: {}};
            return {res: 0, data: {id: payload.id}};
        },
        'charStory:reward': (payload) => {
            if (!keysAre(payload, ['storyId', 'seq', 'mode']) || ![payload.storyId, payload.seq].every(isInt) ||
                ![0, 1].includes(payload.mode))
                return {res: 1, data: {}};
            const key = `${payload.storyId}:${payload.mode}:${payload.seq}`;
            if (settled.has(key)) return {res: 3, data: {}};
            settled.add(key);
            return {
                res: 0,
                data: {
                    reward: {id: payload.storyId, mode: payload.mode, seq: payload.seq, rewardExp: 0, afterExp: 0,
                             levelUpItems: [], reward: [{type: 1, itemId: 1, freeAmount: 50, paidAmount: 0}],
                             tickets: []},
                },
            };
        },
    },
};

// Rating board answers of the game server: "unitBoard:rank", "unitBoard:list", "unitBoard:star",
// "unitBoard:add", "unitBoard:like", "unitBoard:unLike".
//
// The ranking of every content lists units 1001 and 1002. Unit 1001's board has one post (with
// mark-up in the name and the text, 1,234 likes) on page 1 and nothing after it; the player has
// not rated it until a "unitBoard:star" is answered, and may rate each unit once.
//
// Strict as the server is: a request whose members are missing, out of order or of the wrong type
// is refused with res 1; a unit without a board, a star outside 1-5, a second rating or an unknown
// post with res 2. Reports: {"ev":"rating","name":N}, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const { isInt, keysAre } = require('./checks');

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};

const boards = new Map([[1001, {average: 3.5, count: 4, myStar: 0}], [1002, {average: 4, count: 1, myStar: 0}]]);
const posts = [{id: 1, userId: 700002, userLevel: 30, userName: '[ff0000]Red[-]', boardText: 'Great [b]tank[/b]',
                likeNum: 1234, myLike: 0}];

function request(event, keys, types, fn) {
    return (payload, ctx) => {
        if (!keysAre(payload, keys) || !keys.every((k, i) => (types[i] === 's' ? typeof payload[k] === 'string'
                                                                                 : isInt(payload[k]))))
            return refuse(ctx, event, `the request is not {${keys.join(', ')}}`, 1);
        const r = fn(payload, ctx);
        if (r.why) return refuse(ctx, event, r.why, 2);
        ctx.report({ev: 'rating', name: event});
        return {res: 0, data: r.data};
    };
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('rating.boards', () => boards);
world.keep('rating.posts', () => posts);

module.exports = {
    replies: {
        'unitBoard:rank': request('unitBoard:rank', ['mode', 'day', 'page'], ['i', 'i', 'i'], (p) => {
            if (p.page < 1 || p.day < 0 || p.day > 2) return {why: `no page ${p.page} of day ${p.day}`};
            return {data: {favorite: [{unitId: 1002, count: 5, rank: 2, rate: '20.25'},
                                      {unitId: 1001, count: 12, rank: 1, rate: '45.5'}]}};
        }),
        'unitBoard:list': request('unitBoard:list', ['unitId', 'order', 'page'], ['i', 'i', 'i'], (p) => {
            const b = boards.get(p.unitId);
            if (!b) return {why: `unit ${p.unitId} has no board`};
            if (p.order < 0 || p.order > 1 || p.page < 1) return {why: 'order 0 or 1 and a page from 1 are needed'};
            return {data: {unitId: p.unitId, page: p.page, order: p.order, canWrite: 1, average: b.average,
                           myStar: b.myStar, count: b.count, ranks: [{mode: 10, rank: 1, day: 0}],
                           posts: p.page === 1 && p.unitId === 1001 ? posts : []}};
        }),
        'unitBoard:star': request('unitBoard:star', ['unitId', 'star'], ['i', 'i'], (p) => {
            const b = boards.get(p.unitId);
            if (!b) return {why: `unit ${p.unitId} has no board`};
            if (p.star < 1 || p.star > 5) return {why: `star ${p.star} is not 1-5`};
            if (b.myStar) return {why: `unit ${p.unitId} is rated already`};
            b.average = (b.average * b.count + p.star) / (b.count + 1);
            b.count += 1;
            b.myStar = p.star;
            return {data: {unitId: p.unitId, star: p.star, average: b.average, count: b.count}};
        }),
        'unitBoard:add': request('unitBoard:add', ['unitId', 'boardText'], ['i', 's'], (p) => {
            if (!boards.has(p.unitId)) return {why: `unit ${p.unitId} has no board`};
            if (!p.boardText) return {why: 'an empty post'};
            return {data: {}};
        }),
        'unitBoard:like': request('unitBoard:like', ['boardId'], ['i'], (p) => {
            const post = posts.find((x) => x.id === p.boardId);
            if (!post || post.myLike) return {why: `post ${p.boardId} cannot be liked`};
            post.myLike = 1;
            post.likeNum += 1;
            return {data: {boardId: post.id, likeNum: post.likeNum}};
        }),
        'unitBoard:unLike': request('unitBoard:unLike', ['boardId'], ['i'], (p) => {
            const post = posts.find((x) => x.id === p.boardId);
            if (!post || !post.myLike) return {why: `post ${p.boardId} is not liked`};
            post.myLike = 0;
            post.likeNum -= 1;
            return {data: {boardId: post.id, likeNum: post.likeNum}};
        }),
    },
};

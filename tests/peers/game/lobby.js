// The lobby's game-server answers: the ticket list the HUD's set-up asks for, and whether the
// player has already been asked for a store review (asked after a won story battle).
'use strict';

function warTickets() {
    const n = Number.parseInt(process.env.TOV_GUILDWAR_TICKETS || '2', 10);
    return Number.isInteger(n) && n >= 0 ? n : 2;
}

module.exports = {
    replies: {
        // "lobby:reviewInfo" takes an empty object and answers the review state (0: not asked yet).
        'lobby:reviewInfo': (payload, ctx) => {
            if (!payload || typeof payload !== 'object' || Array.isArray(payload) || Object.keys(payload).length !== 0) {
                ctx.report({ev: 'refused', name: 'lobby:reviewInfo', why: 'the request is not an empty object'});
                return {res: 1};
            }
            return {res: 0, data: {review: 0}};
        },
        // "lobby:ticketlist" takes an empty object and answers the player's tickets.
        'lobby:ticketlist': (payload, ctx) => {
            if (!payload || typeof payload !== 'object' || Array.isArray(payload) || Object.keys(payload).length !== 0) {
                ctx.report({ev: 'refused', name: 'lobby:ticketlist', why: 'the request is not an empty object'});
                return {res: 1};
            }
            return ctx.fixtures.expand({
                res: 0,
                data: {
                    tickets: [
                        {id: 1, ticketId: 8000102, amount: 5, buyCount: 0, resetTime: '$NOW+1h'},
                        {id: 2, ticketId: 8000105, amount: 3, buyCount: 1, resetTime: '$NOW+2h'},
                        {id: 3, ticketId: 8000101, amount: 3, buyCount: 0, resetTime: '$NOW+2h'},
                        {id: 4, ticketId: 8000301, amount: 5, buyCount: 0, resetTime: '$NOW+2h'},
                        // The guild war's attack tickets (game/guildwar.js; TOV_GUILDWAR_TICKETS sets them).
                        {id: 5, ticketId: 8000111, amount: warTickets(), buyCount: 0, resetTime: '$NOW+6h'},
                        // The guild attendance slot machine's tickets (game/guild.js plays them).
                        {id: 6, ticketId: 8000106, amount: 1, buyCount: 0, resetTime: '$NOW+6h'},
                    ],
                },
            }, {});
        },
    },
};

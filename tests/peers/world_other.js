// The second world of the local servers (`local_servers.js --world-content other`): the same game
// run with other content, as a second server would run it, so the roads are played against a
// world they were not written beside. The present world stays the default; a module asks
// `of(ctx)` and keeps its own value for whatever the table leaves out.
'use strict';

const OTHER = {
    // The colosseum's ranking: one short page.
    rankingPlayers: 7,
    // The mail box's advertisement mails: none.
    adMails: false,
};

// The overrides of the world the servers run, {} for the present one.
function of(ctx) {
    return ctx && ctx.options && ctx.options.worldContent === 'other' ? OTHER : {};
}

module.exports = {of};

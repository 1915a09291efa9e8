// The client configuration table of the sample tables (tables/configClient.json): the servers
// charge and limit by the same figures the client shows.
'use strict';

const fs = require('fs');
const path = require('path');

let rows = null;

// The number under a configuration key, or the fallback when the table lacks it.
function value(key, fallback) {
    if (!rows) {
        const file = path.join(__dirname, '..', 'fixtures', 'tables', 'configClient.json');
        rows = JSON.parse(fs.readFileSync(file, 'utf8')).configClient || [];
    }
    const row = rows.find((r) => r.config === key);
    const n = row ? Number(row.value) : NaN;
    return Number.isFinite(n) && row.value !== '' ? n : fallback;
}

module.exports = {value};

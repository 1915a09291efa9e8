// The command line of the fixture makers: write the files they make, or with --check exit 1
// when the fixtures differ from them.
'use strict';

const fs = require('fs');

function run(tool, what, build) {
    const check = process.argv.includes('--check');
    const {files, count} = build();
    let differs = false;
    for (const [file, text] of files) {
        const now = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
        if (now === text) continue;
        differs = true;
        if (!check) fs.writeFileSync(file, text);
    }
    if (check) {
        if (differs) {
            console.error(`${what}: the fixtures are not what tools/art/${tool} makes; run it`);
            process.exit(1);
        }
        console.log(`${what}: ${count} ${what} up to date`);
        return;
    }
    console.log(`${what}: ${count} ${what} written`);
}

module.exports = {run};

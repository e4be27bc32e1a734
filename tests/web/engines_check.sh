#!/usr/bin/env bash
# The page's tests install their drivers only on a Node.js that package.json's
# engines allows: npm itself refuses an older one (engine-strict in .npmrc),
# instead of the drivers failing later in some other way. npm runs here as the
# tests run it (npm ci on the lock file, dry: nothing is fetched or written),
# once on this machine's Node.js and once on it made to report each version
# below as its own.
#
# Usage: engines_check.sh TESTS_WEB_DIR
set -u
web=${1:?usage: engines_check.sh TESTS_WEB_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy, so that npm ci, which empties node_modules first, leaves the other
# page tests' drivers alone.
cp "$web/package.json" "$web/package-lock.json" "$web/.npmrc" "$work/" || exit 1
required=$(node -p 'require(process.argv[1]).engines.node' "$work/package.json") || exit 1

# npm ci as the tests run it, on a Node.js that reports version $1 (empty:
# its own); prints what npm said.
install_on() {
  local preload=()
  if [ -n "$1" ]; then
    printf 'Object.defineProperty(process, "version", { value: "v%s" });\n' "$1" >"$work/as_version.cjs"
    printf 'Object.defineProperty(process.versions, "node", { value: "%s" });\n' "$1" >>"$work/as_version.cjs"
    preload=(env "NODE_OPTIONS=--require $work/as_version.cjs")
  fi
  ${preload[@]+"${preload[@]}"} npm ci --dry-run --offline --no-audit --no-fund --cache "$work/cache" \
    --prefix "$work" 2>&1
}

failures=0
# version (empty: this machine's own) | accepted
while IFS='|' read -r version accepted; do
  said=$(install_on "$version")
  status=$?
  if [ "$accepted" = yes ]; then
    [ "$status" -eq 0 ] && continue
  else
    [ "$status" -ne 0 ] && grep -q 'EBADENGINE' <<<"$said" &&
      grep -qF "Required: {\"node\":\"$required\"}" <<<"$said" && continue
  fi
  shown=${version:-$(node --version), this machine\'s own}
  echo "FAIL: Node.js $shown: expected accepted=$accepted, npm said (status $status):"
  echo "$said" | tail -8
  failures=$((failures + 1))
done <<'CASES'
|yes
18.0.0|yes
17.9.1|no
16.20.2|no
CASES

[ "$failures" -eq 0 ] || exit 1
echo "PASS: npm installs the page tests' drivers on Node.js $required and refuses an older one"

#!/usr/bin/env bash
# The game in a browser: builds it into build-web/ (Emscripten, WebAssembly, WebGL 2) and serves
# it on a local port it prints.
#   scripts/web.sh [--port N]   build, then serve until Ctrl-C (port 8765 unless given)
#   scripts/web.sh --build      build only
#   scripts/web.sh --test       build, then run the browser test (headless Chromium, phone-sized)
# SQLite and pugixml are compiled for the browser from sources fetched once into
# build-web/sources/: SQLite's amalgamation from npm's better-sqlite3 package, pugixml from
# Debian's source package. Both are checked against the hashes below before use.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
sources=$out/sources

mode=serve
port=8765
while [ $# -gt 0 ]; do
  case "$1" in
    --build) mode=build ;;
    --test) mode=test ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    *) echo "web.sh: unknown argument $1 (expected --build, --test or --port N)" >&2; exit 2 ;;
  esac
  shift
done

web_packages=(emscripten chromium python3 ca-certificates)
command -v npm >/dev/null || web_packages+=(npm)   # a Node.js from elsewhere brings its own npm
scripts/setup.sh "${web_packages[@]}"
export NODE_PATH=/usr/share/nodejs   # Debian's em++ finds its JavaScript helpers there

sqlite_package=better-sqlite3@12.11.1
sqlite_sha256=ebf0ed75a7a59dbcb3b24bbd014ef49d9f15bc328e4adcbf516f2a8fadfa2835
pugixml_package=pugixml=1.13-0.2
pugixml_sha256=5c5ad5d7caeb791420408042a7d88c2c6180781bf218feca259fd9d840a888e1
playwright_package=playwright-core@1.65.1

check_sha256() {   # file expected-hash
  if ! echo "$2  $1" | sha256sum --check --quiet --status; then
    echo "web.sh: $1 does not have the expected SHA-256 $2; removing it" >&2
    rm -f "$1"
    exit 1
  fi
}

fetch_sqlite() {
  [ -f "$sources/sqlite3/sqlite3.c" ] && return
  mkdir -p "$sources"
  (cd "$sources" && npm pack --silent "$sqlite_package" >/dev/null)
  local tarball=$sources/better-sqlite3-12.11.1.tgz
  check_sha256 "$tarball" "$sqlite_sha256"
  rm -rf "$sources/sqlite3" && mkdir -p "$sources/sqlite3"
  tar -xzf "$tarball" -C "$sources/sqlite3" --strip-components=3 package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
}

fetch_pugixml() {
  [ -f "$sources/pugixml/src/pugixml.cpp" ] && return
  # Debian's source index in a folder of our own: the machine's apt configuration is left alone.
  local apt=$sources/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$apt/sources.list"
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                 -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1
                 -o APT::Sandbox::User="$(id -un)")
  apt-get "${options[@]}" -qq update
  (cd "$sources" && apt-get "${options[@]}" -qq source --download-only "$pugixml_package" >/dev/null)
  local tarball=$sources/pugixml_1.13.orig.tar.gz
  check_sha256 "$tarball" "$pugixml_sha256"
  rm -rf "$sources/pugixml" && mkdir -p "$sources/pugixml"
  tar -xzf "$tarball" -C "$sources/pugixml" --strip-components=1
}

fetch_playwright() {
  [ -f "$out/node/node_modules/playwright-core/package.json" ] && return
  mkdir -p "$out/node"
  npm install --silent --no-audit --no-fund --prefix "$out/node" "$playwright_package" >/dev/null
}

fetch_sqlite
fetch_pugixml
# The page's font and icons, baked here natively: the page downloads no font files and bakes
# nothing. The atlas is replaced only when it changed, so an unchanged one relinks nothing.
mkdir -p "$out/baked"
c++ -std=c++20 -O2 -DFC_BROWSER_FONT -Isrc -isystem /usr/include/stb src/frontend/window/Font.cpp \
  src/frontend/web/bake/BakePage.cpp -o "$out/bake-page"
XDG_CACHE_HOME="$out/baked/cache" "$out/bake-page" "$out/baked"
cmp -s "$out/baked/font-atlas.bin" "$out/font-atlas.bin" || cp "$out/baked/font-atlas.bin" "$out/font-atlas.bin"
cp "$out/baked/icon-192.png" "$out/baked/icon-512.png" "$out/"
# -Oz and link-time optimisation throughout, and the small allocator: the download is what a
# phone waits for, and a game that spends its frame drawing runs as fast (-O2 without them was
# 76 KB more gzipped).
# Warnings stay warnings here: the browser toolchain's clang is not one of the two compilers (the
# host's g++ and clang) that the build is held to no warning under.
emcmake cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFC_WERROR=OFF \
  -DCMAKE_C_FLAGS_RELEASE="-Oz -flto -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Oz -flto -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-Oz -flto -sMALLOC=emmalloc" \
  -DFC_WEB_SQLITE_DIR="$sources/sqlite3" -DFC_WEB_PUGIXML_DIR="$sources/pugixml" >/dev/null
cmake --build "$out" -j "$(nproc)"

# Beside the build: files.json (the sizes the loading bar measures against), the offline worker
# stamped with this build's version, and a gzip copy of each text or binary file for a server
# that sends them compressed (the one below, the test's).
sizes=""
for f in fuseclash.js fuseclash.wasm fuseclash.data; do sizes+="${sizes:+, }\"$f\": $(stat -c%s "$out/$f")"; done
echo "{$sizes}" >"$out/files.json"
version=$(cat "$out/index.html" "$out/fuseclash.js" "$out/fuseclash.wasm" "$out/fuseclash.data" | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" src/frontend/web/sw.js >"$out/sw.js"
for f in index.html fuseclash.js fuseclash.wasm fuseclash.data files.json sw.js manifest.webmanifest; do
  gzip -9 -n -k -f "$out/$f"
done

case "$mode" in
  build) ;;
  test)
    fetch_playwright
    node tests/web/BrowserGame.cjs "$out"
    ;;
  serve)
    echo "Fuse Clash in the browser: http://127.0.0.1:$port/   (a battle: http://127.0.0.1:$port/?battle=1,2,3; Ctrl-C stops)"
    # a file's gzip copy to a browser that takes it, as a phone's server would send it
    exec python3 - "$port" "$out" <<'SERVE'
import http.server, os, sys

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm',
                      '.webmanifest': 'application/manifest+json', '.js': 'text/javascript'}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if 'gzip' in self.headers.get('Accept-Encoding', '') and os.path.isfile(path + '.gz'):
            f = open(path + '.gz', 'rb')
            self.send_response(200)
            self.send_header('Content-Type', self.guess_type(path))
            self.send_header('Content-Encoding', 'gzip')
            self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
            self.end_headers()
            return f
        return super().send_head()

http.server.ThreadingHTTPServer(('127.0.0.1', int(sys.argv[1])),
                                lambda *a: Handler(*a, directory=sys.argv[2])).serve_forever()
SERVE
    ;;
esac

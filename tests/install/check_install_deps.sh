#!/usr/bin/env bash
# Runs tools/install-deps against stand-ins for dpkg-query, id, sudo and
# apt-get that log what they are asked: nothing is asked when every package
# is installed, and only the missing ones are installed, through sudo for a
# normal user and without it for root.
# Usage: check_install_deps.sh SOURCE_DIR SCRATCH
set -u
source_dir=$1
scratch=$2
rm -rf "$scratch" && mkdir -p "$scratch/bin"
log=$scratch/log

# dpkg-query: installed unless named in $MISSING; id -u: $USER_ID.
cat >"$scratch/bin/dpkg-query" <<'STUB'
#!/bin/sh
for package; do :; done
case " $MISSING " in *" $package "*) exit 1 ;; esac
printf 'install ok installed'
STUB
cat >"$scratch/bin/id" <<'STUB'
#!/bin/sh
echo "$USER_ID"
STUB
# sudo runs what follows it; apt-get only logs.
printf '#!/bin/sh\necho "sudo $*" >>"%s"\nexec "$@"\n' "$log" >"$scratch/bin/sudo"
printf '#!/bin/sh\necho "apt-get $* (DEBIAN_FRONTEND=$DEBIAN_FRONTEND)" >>"%s"\n' "$log" \
    >"$scratch/bin/apt-get"
chmod +x "$scratch/bin/"*

failed=0
# Runs install-deps as USER_ID with MISSING packages and compares the log.
expect() {
    local case=$1 user_id=$2 missing=$3 expected=$4
    : >"$log"
    PATH="$scratch/bin:$PATH" USER_ID=$user_id MISSING=$missing DEBIAN_FRONTEND= \
        "$source_dir/tools/install-deps" cmake scdoc ninja-build >/dev/null ||
        echo "$case: install-deps failed"
    local got
    got=$(cat "$log")
    if [ "$got" != "$expected" ]; then
        printf '%s: asked\n%s\ninstead of\n%s\n' "$case" "$got" "$expected"
        failed=1
    fi
}

expect "a normal user with everything installed" 1000 "" ""
expect "root with everything installed" 0 "" ""
expect "a normal user missing two" 1000 "scdoc cmake" "sudo apt-get update -qq
apt-get update -qq (DEBIAN_FRONTEND=)
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends cmake scdoc
apt-get install -y -qq --no-install-recommends cmake scdoc (DEBIAN_FRONTEND=noninteractive)"
expect "root missing one" 0 "scdoc" "apt-get update -qq (DEBIAN_FRONTEND=)
apt-get install -y -qq --no-install-recommends scdoc (DEBIAN_FRONTEND=noninteractive)"
[ "$failed" -eq 0 ] && echo "install-deps asks only for what is missing"
exit "$failed"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed AppStream metainfo is valid on its own, pedantically, and within the
# installed tree, where its launchable must name the installed launcher entry. No network is
# used: what the validator checks online is that the links are reachable, and a build given
# no home page or screenshot address names none.
set -u
stage=$1
metainfo=$2
failed=0
appstreamcli validate --pedantic --no-net "$stage/usr/share/metainfo/$metainfo" || failed=1
if grep -En '[a-z]+://' "$stage/usr/share/metainfo/$metainfo"; then
    echo "the metainfo names links no one gave"
    failed=1
fi
appstreamcli validate-tree --no-net "$stage/usr" || failed=1
exit $failed

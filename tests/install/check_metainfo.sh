#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed AppStream metainfo is valid on its own and within the installed tree,
# where its launchable must name the installed launcher entry. No network is used.
set -u
stage=$1
metainfo=$2
failed=0
appstreamcli validate --no-net "$stage/usr/share/metainfo/$metainfo" || failed=1
appstreamcli validate-tree --no-net "$stage/usr" || failed=1
exit $failed

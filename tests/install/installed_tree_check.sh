#!/usr/bin/env bash
# Checks of the tree `cmake --install` makes, staged under a temporary root as
# a package would unpack it:
#   stage <build folder> <root>   install into <root>; the program's folder is
#                                 then made read-only, as in a system folder
#   launcher <root>               desktop-file-validate, hints included
#   metainfo <root>               appstreamcli validate, without the network
#   mime <root>                   the file types: xmllint, then update-mime-database
#                                 on a copy, which must list both globs and the
#                                 loan file's magic; the launcher names both types
#   starts <root>                 the installed program starts offscreen and is
#                                 still running a second later, and writes
#                                 nothing beside itself
#   calc <root>                   the installed command-line calculator answers,
#                                 without Qt among its libraries
set -euo pipefail

# A tool that says anything, even a hint, fails the check.
silent() {
    local said
    said=$("$@" 2>&1) || { echo "$said"; return 1; }
    [ -z "$said" ] || { echo "$said"; return 1; }
}

root=${3:-${2:-}}
case "$1" in
    stage)
        [ -d "$root" ] && chmod -R u+w "$root" && rm -rf "$root"
        DESTDIR="$root" cmake --install "$2" --prefix /usr >/dev/null
        chmod a-w "$root/usr/bin"
        ;;
    launcher)
        silent desktop-file-validate "$root/usr/share/applications/org.quorvex.Quorvex.desktop"
        ;;
    metainfo)
        # Warnings and errors fail it; notes do not.
        appstreamcli validate --no-net --no-color \
            "$root/usr/share/metainfo/org.quorvex.Quorvex.metainfo.xml"
        ;;
    mime)
        package="$root/usr/share/mime/packages/org.quorvex.Quorvex.xml"
        silent xmllint --noout "$package"
        data=$(mktemp -d)
        trap 'rm -rf "$data"' EXIT
        database="$data/mime"
        mkdir -p "$database/packages"
        cp "$package" "$database/packages/"
        # In the data folders searched, so that it says nothing of them.
        XDG_DATA_DIRS="$data" silent update-mime-database "$database"
        for glob in 'application/x-quorvex-loan:\*\.qloan' 'application/x-quorvex-worksheet:\*\.cal'; do
            grep -q ":$glob$" "$database/globs2" || { echo "No glob $glob"; exit 1; }
        done
        grep -aq 'quorvex-loan ' "$database/magic" || { echo "No magic for the loan file"; exit 1; }
        launcher="$root/usr/share/applications/org.quorvex.Quorvex.desktop"
        for type in application/x-quorvex-loan application/x-quorvex-worksheet; do
            grep -q "^MimeType=.*$type;" "$launcher" || { echo "The launcher lacks $type"; exit 1; }
        done
        grep -q '^Exec=quorvex %f$' "$launcher" || { echo "The launcher passes no file"; exit 1; }
        ;;
    starts)
        config=$(mktemp -d)
        trap 'rm -rf "$config"' EXIT
        status=0
        QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config" \
            timeout 1 "$root/usr/bin/quorvex" || status=$?
        if [ "$status" -ne 124 ]; then
            echo "The installed program ended by itself with status $status"
            exit 1
        fi
        unexpected=$(ls "$root/usr/bin" | grep -vx -e quorvex -e quorvex-calc -e quorvex-chart || true)
        if [ -n "$unexpected" ]; then
            echo "The program wrote beside itself: $unexpected"
            exit 1
        fi
        ;;
    calc)
        answer=$("$root/usr/bin/quorvex-calc" days 4/18/1997 +30)
        if [ "$answer" != "18-May-1997 (Sunday)" ]; then
            echo "The installed quorvex-calc answered: $answer"
            exit 1
        fi
        if ldd "$root/usr/bin/quorvex-calc" | grep -q libQt; then
            echo "The installed quorvex-calc links Qt:"
            ldd "$root/usr/bin/quorvex-calc"
            exit 1
        fi
        # --chart runs the chart program beside it, which draws offscreen.
        chart=$(mktemp -d)
        trap 'rm -rf "$chart"' EXIT
        "$root/usr/bin/quorvex-calc" schedule --principal 1000 --rate 12 --payments 12 \
            --first 1/31/1997 --chart "$chart/loan.svg"
        if ! grep -q "Payment date" "$chart/loan.svg"; then
            echo "The installed quorvex-calc wrote no loan chart"
            exit 1
        fi
        ;;
    *)
        echo "usage: $0 stage <build folder> <root> | launcher|metainfo|mime|starts|calc <root>" >&2
        exit 2
        ;;
esac

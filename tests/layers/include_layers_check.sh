#!/usr/bin/env bash
# Checks every #include of the program's sources, the benchmarks and the fuzz
# targets against the layers, lowest first:
#
#   core  <-  a subsystem's computations (src/<subsystem>/)  <-  widgets
#         <-  a subsystem's windows (src/<subsystem>/ui/)  <-  app
#
# A layer includes its own headers and those of the layers below it, with
# these limits:
#   - plain code (core, the subsystems' computations, src/shell/, src/cli/,
#     fuzz/) includes no Qt header;
#   - a subsystem's windows include another subsystem's windows only where
#     their library links that one (src/<subsystem>/ui/CMakeLists.txt names it);
#   - src/shell/ (the shell's plain values and settings file) is for the app,
#     src/cli/ for no one;
#   - every quoted include in src/ names a file by its path under src/, so a
#     test's header or a file outside the sources is never included.
# New files and folders need no change here: a folder under src/ is a
# subsystem, its ui/ its windows.
#
# usage: include_layers_check.sh <source root>
# Prints one line per include against the layers and exits 1 when there is one.
set -euo pipefail
cd "$1"

# Sets `layer` to the layer of a file by its path from the source root.
# (Functions here set variables rather than print, so that the loop below
# starts no process for each include.)
layer_of() {
    local rest=${1#src/}
    case "$1" in
        src/core/*) layer=core ;;
        src/widgets/*) layer=widgets ;;
        src/app/*) layer=app ;;
        src/shell/*) layer=shell ;;
        src/cli/*) layer=cli ;;
        src/*/ui/*) layer="ui:${rest%%/*}" ;;
        src/*/*) layer="plain:${rest%%/*}" ;;
        fuzz/*) layer=fuzz ;;
        bench/*) layer=bench ;;
        tests/*) layer=tests ;;
        *) layer=outside ;;
    esac
}

is_plain() {
    case "$1" in core | plain:* | shell | cli | fuzz) return 0 ;; *) return 1 ;; esac
}

# Whether code of layer $1 may include a header of layer $2.
may_include() {
    local from=$1 to=$2
    [ "$from" = "$to" ] && return 0
    case "$to" in
        core) return 0 ;;
        plain:*) [ "$from" != core ] ;;
        widgets) case "$from" in ui:* | app | bench) return 0 ;; *) return 1 ;; esac ;;
        ui:*)
            case "$from" in
                app | bench) return 0 ;;
                ui:*) grep -qw "quorvex_${to#ui:}_ui" "src/${from#ui:}/ui/CMakeLists.txt" 2>/dev/null ;;
                *) return 1 ;;
            esac
            ;;
        shell) case "$from" in app | fuzz | bench) return 0 ;; *) return 1 ;; esac ;;
        app) [ "$from" = bench ] ;;
        *) return 1 ;;
    esac
}

# Sets `target` to the file a quoted include names, from the source root, or
# to nothing: a path under src/ first, then beside the including file (the
# benchmarks' and fuzz targets' own helpers). A path with ".." in it is
# normalised, so that it cannot hide where it leads.
resolve() {
    local file=$1 name=$2
    target=
    if [ -f "src/$name" ]; then
        target="src/$name"
    elif [ -f "src/$name.in" ]; then
        # A header the build writes from its template beside the sources.
        target="src/$name"
    elif [ "${file%%/*}" != src ] && [ -f "${file%/*}/$name" ]; then
        target="${file%/*}/$name"
    fi
    if [[ $target == *..* ]]; then
        target=$(realpath -m --relative-to=. "$target")
    fi
}

failed=0
report() {
    echo "$1"
    failed=1
}

while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    directive=${rest#*:}
    layer_of "$file"
    from=$layer
    where="$file:$line"
    if [[ $directive =~ \<([^>]+)\> ]]; then
        header=${BASH_REMATCH[1]}
        if is_plain "$from" && [[ $header =~ ^(Q[A-Za-z]|Qt|q[a-z]+\.h$) ]]; then
            report "$where: plain code ($from) includes the Qt header <$header>"
        fi
        continue
    fi
    [[ $directive =~ \"([^\"]+)\" ]] || continue
    name=${BASH_REMATCH[1]}
    resolve "$file" "$name"
    if [ -z "$target" ]; then
        report "$where: \"$name\" is not a file by its path under src/ (a test's or an outside header?)"
        continue
    fi
    layer_of "$target"
    to=$layer
    if [ "$to" = tests ] || [ "$to" = outside ]; then
        report "$where: \"$name\" is outside the program's sources ($target)"
    elif ! may_include "$from" "$to"; then
        report "$where: $from includes \"$name\" of the higher or unrelated layer $to"
    fi
done < <(grep -rHnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' src bench fuzz)

if [ "$failed" = 0 ]; then
    echo "Every include keeps to the layers."
fi
exit "$failed"

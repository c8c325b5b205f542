/*
 * Walks a CLI11 command tree into a flat list of command records and writes that list out twice:
 * as the troff COMMANDS section of the manual page, and as a bash completion function. Options and
 * subcommands whose group is empty are hidden in CLI11, so both outputs leave them out, as --help
 * does. The completion function first walks the words before the cursor to learn three things: the
 * command path reached, whether the next word is an option's value, and how many positionals have
 * been given. It then completes an option's value, an option name, a subcommand or a positional by
 * its position.
 */
#include "CommandReference.h"

#include <functional>
#include <sstream>

namespace tm_cli {

namespace {

struct OptionInfo {
    std::vector<std::string> names;  // "-o", "--output"; a positional's own name
    // Filled only when the option takes at least one value (get_type_size_max above zero), so an
    // empty kind is how the writers below tell a flag.
    std::string value;               // the kind of value ("TEXT", "TEXT:{csv,json}"); empty: a flag
    std::string description;
    bool required = false;
    // Set by comparing the option with the app's own help pointer; WriteManCommands leaves it out
    // of the listing.
    bool help = false;  // the help flag every command has
};

struct CommandInfo {
    std::vector<std::string> path;  // empty for the program itself
    std::string description;
    std::vector<OptionInfo> options;
    std::vector<OptionInfo> positionals;
    std::vector<std::string> subcommands;
};

// Puts the separator only between words: {"a","b"} with ", " gives "a, b", and no words give an
// empty string.
std::string Join(const std::vector<std::string>& words, const std::string& between) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : between) + word;
    return text;
}

OptionInfo InfoOf(const CLI::Option& option) {
    OptionInfo info;
    // A named option gets its short names with "-" and its long names with "--"; a positional gets
    // only its own name.
    if (option.nonpositional()) {
        for (const std::string& name : option.get_snames()) info.names.push_back("-" + name);
        for (const std::string& name : option.get_lnames()) info.names.push_back("--" + name);
    } else {
        info.names.push_back(option.get_name(true));
    }
    if (option.get_type_size_max() > 0) info.value = option.get_type_name();
    info.description = option.get_description();
    info.required = option.get_required();
    return info;
}

OptionInfo InfoOf(const CLI::App& app, const CLI::Option& option) {
    OptionInfo info = InfoOf(option);
    info.help = &option == app.get_help_ptr();
    return info;
}

// Every command below app (app's own first), visible options only.
void Collect(const CLI::App& app, std::vector<std::string> path, std::vector<CommandInfo>& all) {
    CommandInfo info;
    info.path = path;
    info.description = app.get_description();
    for (const CLI::Option* option : app.get_options()) {
        // CLI11 hides an option by giving it an empty group.
        if (option->get_group().empty()) continue;  // hidden
        (option->nonpositional() ? info.options : info.positionals).push_back(InfoOf(app, *option));
    }
    // Nameless subcommands and hidden ones (empty group) are skipped, in the listing and in the
    // recursion alike.
    const auto subcommands = app.get_subcommands(
        [](const CLI::App* sub) { return !sub->get_name().empty() && !sub->get_group().empty(); });
    for (const CLI::App* sub : subcommands) info.subcommands.push_back(sub->get_name());
    // The parent is pushed before its children, so the program comes first and every command comes
    // before its subcommands; CommandsOf and WriteBashCompletion rely on front() being the
    // program.
    all.push_back(info);
    for (const CLI::App* sub : subcommands) {
        std::vector<std::string> subPath = path;
        subPath.push_back(sub->get_name());
        Collect(*sub, subPath, all);
    }
}

std::vector<CommandInfo> CommandsOf(const CLI::App& app) {
    std::vector<CommandInfo> all;
    Collect(app, {}, all);
    return all;
}

// Text for a troff line: backslashes and dashes escaped, no control character at the start.
std::string Troff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

// Several lines of text, each made safe for troff.
std::string TroffLines(const std::string& text) {
    // Every line, the last one included, ends with a newline; empty text gives empty output.
    std::istringstream lines(text);
    std::string line;
    std::string out;
    while (std::getline(lines, line)) out += Troff(line) + "\n";
    return out;
}

void WriteManOption(const OptionInfo& option, bool positional, std::ostream& out) {
    out << ".TP\n";
    if (positional) {
        out << "\\fI" << Troff(option.names.front()) << "\\fR";
    } else {
        std::vector<std::string> names;
        for (const std::string& name : option.names) names.push_back("\\fB" + Troff(name) + "\\fR");
        out << Join(names, ", ");
        if (!option.value.empty()) out << " \\fI" << Troff(option.value) << "\\fR";
    }
    // Required options get " (required)" after their description, which may span several lines.
    out << "\n" << TroffLines(option.description + (option.required ? " (required)" : ""));
}

// Single-quoted for the shell.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    // Each ' closes the quote, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string PathKey(const std::vector<std::string>& path) {
    std::string key;
    // Every part is given a leading space, so {"fleet","send"} gives " fleet send" and the program
    // gives "". This is the same shape the script builds with "$path $word" from an empty path.
    for (const std::string& part : path) key += " " + part;
    return key;
}

// The completion of a value: compgen words when its kind names them, else file names.
std::string ValueCompletion(const std::string& kind, const CompletionRules& rules) {
    std::vector<std::string> choices;
    // A kind such as "TEXT:{csv,json}" lists its words. With open at 4 and size 15, substr(6, 8)
    // gives "csv,json".
    const auto open = kind.find(":{");
    if (open != std::string::npos && kind.back() == '}') {
        std::string list = kind.substr(open + 2, kind.size() - open - 3);
        std::istringstream parts(list);
        std::string part;
        while (std::getline(parts, part, ',')) choices.push_back(part);
    } else if (const auto colon = kind.rfind(':'); colon != std::string::npos) {
        if (auto found = rules.words.find(kind.substr(colon + 1)); found != rules.words.end())
            choices = found->second;
    }
    // No words (a plain kind, an unknown name, or an empty list) falls back to file names.
    if (choices.empty()) return "_filedir";
    return "COMPREPLY=($(compgen -W " + Quoted(Join(choices, " ")) + " -- \"$cur\"))";
}

}  // namespace

// The program's own entry (empty path) is skipped; only its commands get a subsection.
void WriteManCommands(const CLI::App& app, std::ostream& out) {
    const std::vector<CommandInfo> commands = CommandsOf(app);
    out << "[COMMANDS]\n";
    for (const CommandInfo& command : commands) {
        if (command.path.empty()) continue;
        std::string usage = app.get_name() + " " + Join(command.path, " ");
        // "[OPTIONS]" appears only when there is more than one option, so a command whose only
        // option is its help flag shows none.
        if (command.options.size() > 1) usage += " [OPTIONS]";
        if (!command.subcommands.empty()) usage += " COMMAND";
        // Required positionals are shown bare and optional ones in brackets, in declaration order.
        for (const OptionInfo& positional : command.positionals)
            usage += positional.required ? " " + positional.names.front()
                                         : " [" + positional.names.front() + "]";
        out << ".SS \"" << Troff(usage) << "\"\n" << TroffLines(command.description);
        for (const OptionInfo& positional : command.positionals)
            WriteManOption(positional, true, out);
        for (const OptionInfo& option : command.options)
            if (!option.help) WriteManOption(option, false, out);
        if (!command.subcommands.empty())
            out << ".PP\nCommands: " << Troff(Join(command.subcommands, ", ")) << ".\n";
    }
}

// commands.front() is the program because Collect pushes it first. Dashes in the program name
// become underscores in the function name, so "a-b" gives "_a_b".
void WriteBashCompletion(const CLI::App& app, const CompletionRules& rules, std::ostream& out) {
    const std::vector<CommandInfo> commands = CommandsOf(app);
    const CommandInfo& program = commands.front();
    std::string function = "_" + app.get_name();
    for (char& c : function)
        if (c == '-') c = '_';

    // Global options are taken after a command as well, as the program takes them.
    auto valueOptions = [](const CommandInfo& command) {
        std::vector<std::string> patterns;
        for (const OptionInfo& option : command.options)
            if (!option.value.empty())
                for (const std::string& name : option.names) patterns.push_back(name);
        return patterns;
    };
    const std::vector<std::string> globalValues = valueOptions(program);

    // In the emitted loop, a word that extends the path to a known command descends and resets the
    // positional count. expect makes the loop skip the next word as a value.
    out << "# bash completion for " << app.get_name() << "; written by " << app.get_name()
        << " --bash-completion\n\n"
        << function << "() {\n"
        << "    local cur prev words cword\n"
        << "    _init_completion || return\n"
        << "    local path= expect= positional=0 i word\n"
        << "    for ((i = 1; i < cword; i++)); do\n"
        << "        word=${words[i]}\n"
        << "        if [[ -n $expect ]]; then expect=; continue; fi\n"
        << "        case \"$path $word\" in\n";
    for (const CommandInfo& command : commands)
        if (!command.path.empty())
            out << "            " << Quoted(PathKey(command.path))
                << ") path=\"$path $word\"; positional=0; continue ;;\n";
    out << "        esac\n";
    // The program's value options are matched by the word alone, so they count at any depth.
    if (!globalValues.empty()) {
        std::vector<std::string> keys;
        for (const std::string& name : globalValues) keys.push_back(Quoted(name));
        out << "        case \"$word\" in\n            " << Join(keys, "|")
            << ") expect=1; continue ;;\n        esac\n";
    }
    // A command's value options are matched together with its path, so they count only under that
    // command.
    std::vector<std::string> commandValues;
    for (const CommandInfo& command : commands)
        if (!command.path.empty())
            for (const std::string& name : valueOptions(command))
                commandValues.push_back(Quoted(PathKey(command.path) + " " + name));
    if (!commandValues.empty())
        out << "        case \"$path $word\" in\n            " << Join(commandValues, "|")
            << ") expect=1; continue ;;\n        esac\n";
    // Any word not consumed above and not starting with "-" is counted as a positional.
    out << "        [[ $word == -* ]] || ((positional++))\n"
        << "    done\n\n";

    // The value of an option.
    out << "    if [[ -n $expect ]]; then\n"
        << "        case \"$path $prev\" in\n";
    // The program's options match under any path through a leading "*". A rules.optionCode entry
    // keyed by the name without its dashes ("--port" gives "port") replaces the generated code.
    for (const CommandInfo& command : commands) {
        for (const OptionInfo& option : command.options) {
            if (option.value.empty()) continue;
            std::vector<std::string> keys;
            for (const std::string& name : option.names)
                keys.push_back(command.path.empty() ? "*" + Quoted(" " + name)
                                                    : Quoted(PathKey(command.path) + " " + name));
            std::string code = ValueCompletion(option.value, rules);
            for (const std::string& name : option.names)
                if (auto found = rules.optionCode.find(name.substr(name.find_first_not_of('-')));
                    found != rules.optionCode.end())
                    code = found->second;
            out << "            " << Join(keys, "|") << ") " << code << " ;;\n";
        }
    }
    // An option the walk expected a value for but no pattern names completes file names.
    out << "            *) _filedir ;;\n"
        << "        esac\n"
        << "        return\n"
        << "    fi\n\n";

    // Options of the command reached (and the program's own).
    out << "    if [[ $cur == -* ]]; then\n"
        << "        local options=\n"
        << "        case \"$path\" in\n";
    // Every command is offered its own options plus the program's; the program's own entry gets
    // only its own.
    std::vector<std::string> globalNames;
    for (const OptionInfo& option : program.options)
        for (const std::string& name : option.names) globalNames.push_back(name);
    for (const CommandInfo& command : commands) {
        std::vector<std::string> names;
        for (const OptionInfo& option : command.options)
            for (const std::string& name : option.names) names.push_back(name);
        if (!command.path.empty())
            names.insert(names.end(), globalNames.begin(), globalNames.end());
        out << "            " << Quoted(PathKey(command.path))
            << ") options=" << Quoted(Join(names, " ")) << " ;;\n";
    }
    out << "        esac\n"
        << "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
        << "        return\n"
        << "    fi\n\n";

    // Commands, then the positional values in their order.
    out << "    case \"$path\" in\n";
    // A command with subcommands completes their names. A leaf completes the positional at index
    // $positional, and any position past the last one completes file names.
    for (const CommandInfo& command : commands) {
        out << "        " << Quoted(PathKey(command.path)) << ")\n";
        if (!command.subcommands.empty()) {
            out << "            COMPREPLY=($(compgen -W " << Quoted(Join(command.subcommands, " "))
                << " -- \"$cur\")) ;;\n";
            continue;
        }
        out << "            case $positional in\n";
        for (std::size_t i = 0; i < command.positionals.size(); ++i)
            out << "                " << i << ") "
                << ValueCompletion(command.positionals[i].value, rules) << " ;;\n";
        out << "                *) _filedir ;;\n"
            << "            esac ;;\n";
    }
    // The "&&" registers the completion only if the function was defined.
    out << "    esac\n"
        << "} &&\n"
        << "    complete -F " << function << " " << app.get_name() << "\n";
}

}  // namespace tm_cli

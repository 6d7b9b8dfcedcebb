package qrvproxy.check;

import java.io.File;
import java.io.IOException;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.MalformedInputException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipException;
import java.util.zip.ZipFile;

/**
 * Checks an app's compiled classes against the library's contract, as
 * {@code qrvproxy-contract --check-list} writes it: every class the library
 * loads by name must be there, with each member at the exact JNI signature
 * and static-ness. Exits with 1 on any mismatch and with 2, after one line
 * naming the cause, on input it cannot check: nothing checked is never a pass.
 *
 * <pre>java -jar qrvproxy-check.jar CONTRACT.tsv CLASSPATH</pre>
 *
 * CLASSPATH is jars and class folders joined with the platform's path separator.
 */
public final class MediatorCheck {
    private static final String USAGE = "usage: java -jar qrvproxy-check.jar CONTRACT.tsv CLASSPATH";
    private static final String FIELDS = "id, class, member, signature, kind, need, effect when missing";
    private static final Set<String> KINDS = Set.of("static", "instance", "constructor", "field");

    private MediatorCheck() {
    }

    /** Input that cannot be checked; its message is the one line the user sees. */
    static final class CheckError extends Exception {
        private static final long serialVersionUID = 1L;

        CheckError(String message) {
            super(message);
        }
    }

    /** One row of the check list. */
    static final class Row {
        final String id;
        final String className;
        final String member;
        final String signature;
        final String kind;
        final boolean tolerated;
        final String withoutIt;  // what stops working when a tolerated member is missing; may be empty

        Row(String list, int number, String line) throws CheckError {
            String[] parts = line.split("\t", -1);
            String where = list + " line " + number + ": ";
            if (parts.length != 7) {
                throw new CheckError(where + parts.length + " tab-separated field(s), a check-list line has 7 ("
                        + FIELDS + ")");
            }
            for (int i = 0; i < 5; i++) {
                if (parts[i].isEmpty()) {
                    throw new CheckError(where + "field " + (i + 1) + " is empty (" + FIELDS + ")");
                }
            }
            if (!KINDS.contains(parts[4])) {
                throw new CheckError(where + "unknown kind \"" + parts[4]
                        + "\" (static, instance, constructor or field)");
            }
            if (!parts[5].equals("needed") && !parts[5].equals("tolerated")) {
                throw new CheckError(where + "unknown need \"" + parts[5] + "\" (needed or tolerated)");
            }
            id = parts[0];
            className = parts[1].replace('/', '.');
            member = parts[2];
            signature = parts[3];
            kind = parts[4];
            tolerated = parts[5].equals("tolerated");
            withoutIt = parts[6];
        }
    }

    public static void main(String[] args) {
        if (args.length == 1 && (args[0].equals("--help") || args[0].equals("-h"))) {
            System.out.println(USAGE);
            System.out.println("Exit status: 0 the classes conform, 1 they do not, 2 the input cannot be checked.");
            System.exit(0);
        }
        if (args.length != 2) {
            System.err.println(USAGE);
            System.exit(2);
        }
        try {
            List<Row> rows = readRows(args[0]);
            Map<String, String> classes = classIndex(args[1]);
            List<String> report = check(rows, classLoader(args[1]), classes);
            for (String line : report) {
                System.out.println(line);
            }
            System.exit(conforms(report) ? 0 : 1);
        } catch (CheckError e) {
            System.err.println("qrvproxy-check: " + e.getMessage());
        } catch (Exception | LinkageError e) {
            System.err.println("qrvproxy-check: the check could not run: " + e);
        }
        System.exit(2);
    }

    static boolean conforms(List<String> report) {
        return report.stream().allMatch(line -> line.startsWith("ok") || line.startsWith("note")
                || line.startsWith("warn"));
    }

    static List<Row> readRows(String list) throws CheckError {
        List<String> lines;
        try {
            lines = Files.readAllLines(Paths.get(list), StandardCharsets.UTF_8);
        } catch (NoSuchFileException e) {
            throw new CheckError("the contract list " + list + " does not exist");
        } catch (MalformedInputException e) {
            throw new CheckError("the contract list " + list + " is not UTF-8 text");
        } catch (IOException e) {
            throw new CheckError("the contract list " + list + " cannot be read (" + e.getMessage() + ")");
        }
        List<Row> rows = new ArrayList<>();
        for (int i = 0; i < lines.size(); i++) {
            if (!lines.get(i).isBlank()) {
                rows.add(new Row(list, i + 1, lines.get(i)));
            }
        }
        if (rows.isEmpty()) {
            throw new CheckError("the contract list " + list
                    + " is empty: nothing to check (did qrvproxy-contract --check-list fail?)");
        }
        return rows;
    }

    /** Every class the class path holds, binary name to the entry that holds it; each entry must hold one. */
    static Map<String, String> classIndex(String classpath) throws CheckError {
        Map<String, String> classes = new LinkedHashMap<>();
        List<String> entries = entries(classpath);
        if (entries.isEmpty()) {
            throw new CheckError("the class path is empty");
        }
        for (String entry : entries) {
            List<String> names = classNames(entry);
            if (names.isEmpty()) {
                throw new CheckError(entry + " holds no class file");
            }
            for (String name : names) {
                classes.putIfAbsent(name, entry);
            }
        }
        return classes;
    }

    static List<String> entries(String classpath) {
        List<String> entries = new ArrayList<>();
        for (String entry : classpath.split(File.pathSeparator)) {
            if (!entry.isEmpty()) {
                entries.add(entry);
            }
        }
        return entries;
    }

    static List<String> classNames(String entry) throws CheckError {
        File file = new File(entry);
        if (!file.exists()) {
            throw new CheckError(entry + " does not exist");
        }
        if (!file.canRead()) {
            throw new CheckError(entry + " cannot be read");
        }
        List<String> names = new ArrayList<>();
        if (file.isDirectory()) {
            Path root = file.toPath();
            try (Stream<Path> paths = Files.walk(root)) {
                paths.map(path -> root.relativize(path).toString().replace(File.separatorChar, '/'))
                        .filter(MediatorCheck::isClassFile).forEach(path -> names.add(binaryName(path)));
            } catch (IOException | java.io.UncheckedIOException e) {
                throw new CheckError(entry + " cannot be read (" + e.getMessage() + ")");
            }
            return names;
        }
        try (ZipFile jar = new ZipFile(file)) {
            for (Enumeration<? extends ZipEntry> it = jar.entries(); it.hasMoreElements();) {
                String name = it.nextElement().getName();
                if (isClassFile(name)) {
                    names.add(binaryName(name));
                }
            }
        } catch (ZipException e) {
            throw new CheckError(entry + " is not a readable jar (" + e.getMessage() + ")");
        } catch (IOException e) {
            throw new CheckError(entry + " cannot be read (" + e.getMessage() + ")");
        }
        return names;
    }

    static boolean isClassFile(String path) {
        return path.endsWith(".class") && !path.startsWith("META-INF/") && !path.endsWith("module-info.class");
    }

    static String binaryName(String path) {
        return path.substring(0, path.length() - ".class".length()).replace('/', '.');
    }

    static ClassLoader classLoader(String classpath) throws MalformedURLException {
        List<URL> urls = new ArrayList<>();
        for (String entry : entries(classpath)) {
            urls.add(new File(entry).toURI().toURL());
        }
        return new URLClassLoader(urls.toArray(new URL[0]), ClassLoader.getPlatformClassLoader());
    }

    /**
     * The report: one line per problem, "warn" lines for tolerated gaps that change a flow, "note" lines for
     * the other tolerated gaps, "ok" lines per conforming id. classes is the class path's index.
     */
    static List<String> check(List<Row> rows, ClassLoader loader, Map<String, String> classes) {
        List<String> report = new ArrayList<>();
        Map<String, Boolean> idConforms = new LinkedHashMap<>();
        Map<String, Class<?>> loaded = new LinkedHashMap<>();
        Map<String, String> unloadable = new LinkedHashMap<>();
        Set<String> reportedClasses = new HashSet<>();
        for (Row row : rows) {
            idConforms.putIfAbsent(row.id, true);
            if (!loaded.containsKey(row.className) && !unloadable.containsKey(row.className)) {
                try {
                    loaded.put(row.className, Class.forName(row.className, false, loader));
                } catch (ClassNotFoundException e) {
                    unloadable.put(row.className, "missing class " + row.className + elsewhere(row.className,
                            classes));
                } catch (LinkageError e) {
                    unloadable.put(row.className, "class " + row.className + " cannot be loaded (" + e + ")");
                }
            }
            if (unloadable.containsKey(row.className)) {
                // A class that is not there is one problem, whatever it should hold.
                if (reportedClasses.add(row.id + " " + row.className)) {
                    report.add(row.id + ": " + unloadable.get(row.className));
                    idConforms.put(row.id, false);
                }
                continue;
            }
            String problem = memberProblem(loaded.get(row.className), row);
            if (problem == null) {
                continue;
            }
            if (row.tolerated && !row.withoutIt.isEmpty()) {
                report.add("warn " + row.id + ": " + problem + " (the library checks for it, but without it "
                        + row.withoutIt + ")");
                continue;
            }
            if (row.tolerated) {
                report.add("note " + row.id + ": " + problem + " (the library checks for it and does without)");
                continue;
            }
            report.add(row.id + ": " + problem);
            idConforms.put(row.id, false);
        }
        for (Map.Entry<String, Boolean> id : idConforms.entrySet()) {
            if (id.getValue()) {
                report.add("ok " + id.getKey() + ": every class and member is there as the library calls it");
            }
        }
        return report;
    }

    /** Where a class of the same simple name sits, as a hint for a mediator in the wrong package. */
    static String elsewhere(String className, Map<String, String> classes) {
        String simple = className.substring(className.lastIndexOf('.') + 1);
        for (Map.Entry<String, String> entry : classes.entrySet()) {
            String name = entry.getKey();
            if (name.endsWith("." + simple) || name.equals(simple)) {
                return " (" + entry.getValue() + " has " + name + ": the library loads the class by its full name)";
            }
        }
        return "";
    }

    /** What is wrong with the row's member, or null. */
    static String memberProblem(Class<?> type, Row row) {
        String name = type.getName() + "." + row.member;
        try {
            if (row.kind.equals("field")) {
                for (Field field : type.getDeclaredFields()) {
                    if (field.getName().equals(row.member)) {
                        String present = descriptor(field.getType());
                        if (!present.equals(row.signature)) {
                            return "field " + name + " has type " + present + ", the library sets " + row.signature;
                        }
                        return Modifier.isStatic(field.getModifiers())
                                ? "field " + name + " is static, the library sets it on an object" : null;
                    }
                }
                return "missing field " + name + " " + row.signature;
            }
            if (row.kind.equals("constructor")) {
                for (Constructor<?> constructor : type.getDeclaredConstructors()) {
                    if (descriptor(constructor.getParameterTypes(), void.class).equals(row.signature)) {
                        return null;
                    }
                }
                return "missing constructor " + type.getName() + row.signature;
            }
            List<String> present = new ArrayList<>();
            for (Method method : type.getDeclaredMethods()) {
                if (!method.getName().equals(row.member)) {
                    continue;
                }
                String signature = descriptor(method.getParameterTypes(), method.getReturnType());
                boolean isStatic = Modifier.isStatic(method.getModifiers());
                if (signature.equals(row.signature)) {
                    if (isStatic != row.kind.equals("static")) {
                        return "method " + name + row.signature + " must be " + (isStatic ? "an instance method"
                                : "static") + ", it is " + (isStatic ? "static" : "an instance method");
                    }
                    return null;
                }
                present.add(signature + (isStatic ? " (static)" : " (instance)"));
            }
            if (!present.isEmpty()) {
                return "method " + name + " has signature " + String.join(", ", present) + ", the library calls "
                        + row.signature + " (" + row.kind + ")";
            }
            return "missing method " + name + row.signature + " (" + row.kind + ")";
        } catch (LinkageError e) {
            return "class " + type.getName() + " cannot be inspected (" + e + ")";
        }
    }

    static String descriptor(Class<?>[] parameters, Class<?> result) {
        StringBuilder text = new StringBuilder("(");
        for (Class<?> parameter : parameters) {
            text.append(descriptor(parameter));
        }
        return text.append(')').append(descriptor(result)).toString();
    }

    static String descriptor(Class<?> type) {
        if (type.isArray()) {
            return "[" + descriptor(type.getComponentType());
        }
        if (type.isPrimitive()) {
            if (type == int.class) {
                return "I";
            } else if (type == float.class) {
                return "F";
            } else if (type == boolean.class) {
                return "Z";
            } else if (type == void.class) {
                return "V";
            } else if (type == long.class) {
                return "J";
            } else if (type == double.class) {
                return "D";
            } else if (type == byte.class) {
                return "B";
            } else if (type == char.class) {
                return "C";
            }
            return "S";
        }
        return "L" + type.getName().replace('.', '/') + ";";
    }
}
